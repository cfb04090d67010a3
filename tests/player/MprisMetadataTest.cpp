/*
 * Checks how loosely typed MPRIS values, held in QVariants, become the player's own types. The
 * small converters for track ids, times, artwork, status, rate and file paths are tested one by
 * one, mainly with tables of cases, and then together through Mpris::snapshot, which turns one
 * property map into a PlayerSample. The property maps come from the helpers metadata() and
 * properties(), so a case changes just the value it is about. TrackRevisions is the one object
 * here that keeps state between calls, so the order of the calls in its test matters.
 */
#include "MprisMetadata.h"

#include <QDBusObjectPath>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The sample time is handed to snapshot by the caller, so a fixed instant can be compared exactly
// with sampledAt.
const Instant at{Seconds{1000}};

// The name becomes part of the gtest name, so it may hold only letters and digits and must be
// unique within its table. The same holds for the other parameter tables in this file.
struct TrackIDCase {
    const char* name;
    QVariant trackid;
    std::optional<QString> expected;
};

class MprisTrackID : public testing::TestWithParam<TrackIDCase> {};

// A path of the form /com/spotify/kind/id becomes the URI spotify:kind:id, so
// /com/spotify/ad/abc123 gives spotify:ad:abc123. Ids of other players pass through unchanged, and
// nullopt means there is no usable id.
TEST_P(MprisTrackID, MapsSpotifyPathsAndDropsUnusableIds)
{
    EXPECT_EQ(Mpris::trackID(GetParam().trackid), GetParam().expected);
}

// Wraps the text as a D-Bus object path, which is a different QVariant type from a string. The
// cases need both, since the same id must give the same result in either type.
const auto path = [](const char* p) { return QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(p))); };

// A Spotify path with no id after the kind cannot be turned into a URI and stays as it is. NoTrack
// counts as no track whether it comes as a path or as text, and a number is not converted to text.
INSTANTIATE_TEST_SUITE_P(Cases, MprisTrackID, testing::Values(
    TrackIDCase{"spotifyString", QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC"), QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC")},
    TrackIDCase{"spotifyTrackPath", path("/com/spotify/track/4uLU6hMCjMI75M1A2tKUQC"), QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC")},
    TrackIDCase{"spotifyAdPath", path("/com/spotify/ad/abc123"), QStringLiteral("spotify:ad:abc123")},
    TrackIDCase{"spotifyEpisodePath", path("/com/spotify/episode/e9"), QStringLiteral("spotify:episode:e9")},
    TrackIDCase{"spotifyPathAsString", QStringLiteral("/com/spotify/track/xyz"), QStringLiteral("spotify:track:xyz")},
    TrackIDCase{"spotifyPathWithoutId", path("/com/spotify/track"), QStringLiteral("/com/spotify/track")},
    TrackIDCase{"otherPlayerPath", path("/0"), QStringLiteral("/0")},
    TrackIDCase{"otherPlayerString", QStringLiteral("file:///music/a.flac"), QStringLiteral("file:///music/a.flac")},
    TrackIDCase{"noTrackPath", path("/org/mpris/MediaPlayer2/TrackList/NoTrack"), std::nullopt},
    TrackIDCase{"noTrackString", QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"), std::nullopt},
    TrackIDCase{"empty", QString(), std::nullopt},
    TrackIDCase{"missing", QVariant(), std::nullopt},
    TrackIDCase{"number", QVariant(42), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct MicrosecondsCase {
    const char* name;
    QVariant value;
    std::optional<double> expected;
};

class MprisMicroseconds : public testing::TestWithParam<MicrosecondsCase> {};

// The value's type is checked before its content: the text "12" and the boolean true give nullopt,
// although QVariant could convert both to numbers.
TEST_P(MprisMicroseconds, AcceptsTheTypesPlayersSend)
{
    // The doubles are compared exactly. Dividing 12300000 by 1000000 rounds to the same double as
    // the literal 12.3, whereas multiplying by 0.000001 may differ in the last bit.
    EXPECT_EQ(Mpris::secondsFromMicroseconds(GetParam().value), GetParam().expected);
}

// The int64 case, 240000000000 µs or 240000 s, does not fit in 32 bits, so it would catch a
// narrowing conversion. A negative time is passed on as -0.5 here; it is snapshot that raises a
// negative position to 0.
INSTANTIATE_TEST_SUITE_P(Cases, MprisMicroseconds, testing::Values(
    MicrosecondsCase{"int32", QVariant(int(12'300'000)), 12.3},
    MicrosecondsCase{"int64", QVariant(qlonglong(240'000'000'000)), 240'000.0},
    MicrosecondsCase{"uint64", QVariant(qulonglong(1'500'000)), 1.5},
    MicrosecondsCase{"uint32", QVariant(uint(500'000)), 0.5},
    MicrosecondsCase{"double", QVariant(2'500'000.0), 2.5},
    MicrosecondsCase{"negative", QVariant(int(-500'000)), -0.5},
    MicrosecondsCase{"text", QVariant(QStringLiteral("12")), std::nullopt},
    MicrosecondsCase{"boolean", QVariant(true), std::nullopt},
    MicrosecondsCase{"missing", QVariant(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Host and path must both match before the address is rewritten: a /track/ address on
// open.spotify.com stays as it is, and so does an empty one.
TEST(MprisArtworkURL, MovesOnlyTheDeadSpotifyImageHost)
{
    EXPECT_EQ(Mpris::artworkURL("https://open.spotify.com/image/ab67616d0000b273"), "https://i.scdn.co/image/ab67616d0000b273");
    EXPECT_EQ(Mpris::artworkURL("https://i.scdn.co/image/ab67"), "https://i.scdn.co/image/ab67");
    EXPECT_EQ(Mpris::artworkURL("https://open.spotify.com/track/ab67"), "https://open.spotify.com/track/ab67");
    EXPECT_EQ(Mpris::artworkURL("file:///tmp/cover.jpg"), "file:///tmp/cover.jpg");
    EXPECT_EQ(Mpris::artworkURL(""), "");
}

TEST(MprisPlaybackState, ReadsTheStatusWord)
{
    EXPECT_EQ(Mpris::playbackState(QStringLiteral("Playing")), PlaybackState::playing);
    EXPECT_EQ(Mpris::playbackState(QStringLiteral("Paused")), PlaybackState::paused);
    EXPECT_EQ(Mpris::playbackState(QStringLiteral("Stopped")), PlaybackState::stopped);
    // An unknown word still shows that the player has something loaded, so it reads as paused. A
    // status that is missing or not text reads as stopped.
    EXPECT_EQ(Mpris::playbackState(QStringLiteral("Buffering")), PlaybackState::paused);
    EXPECT_EQ(Mpris::playbackState(QVariant()), PlaybackState::stopped);
    EXPECT_EQ(Mpris::playbackState(QVariant(1)), PlaybackState::stopped);
}

// Full metadata for one track, with values whose conversion shows in the result: two artists to be
// joined as "A, B", a length of 215000000 µs that becomes 215 s, and an artwork address on the
// host that gets replaced.
QVariantMap metadata(const QVariant& trackid)
{
    return {{"mpris:trackid", trackid},
            {"xesam:title", "Song"},
            {"xesam:artist", QStringList{"A", "B"}},
            {"xesam:album", "Album"},
            {"mpris:length", qulonglong(215'000'000)},
            {"mpris:artUrl", "https://open.spotify.com/image/h"}};
}

// The three keys are present even when a value is an invalid QVariant. Cases that need a key to be
// absent build their map by hand.
QVariantMap properties(const QVariant& status, const QVariant& position, const QVariantMap& meta)
{
    return {{"PlaybackStatus", status}, {"Position", position}, {"Metadata", meta}};
}

// The second argument of snapshot is the id the caller already has details for. When it equals the
// id of the sample, track is left empty and only trackID is filled; with no id or a different one,
// the details come along.
TEST(MprisSnapshot, NewTrackCarriesDetailsKnownTrackDoesNot)
{
    const QVariantMap props = properties("Playing", int(12'500'000), metadata(path("/com/spotify/track/T1")));
    const PlayerSample fresh = Mpris::snapshot(props, std::nullopt, at);
    EXPECT_EQ(fresh.state, PlaybackState::playing);
    EXPECT_EQ(fresh.position, 12.5);
    EXPECT_EQ(fresh.trackID, "spotify:track:T1");
    ASSERT_TRUE(fresh.track);
    EXPECT_EQ(*fresh.track, (TrackInfo{"spotify:track:T1", "Song", "A, B", "Album", 215, "https://i.scdn.co/image/h"}));
    EXPECT_EQ(fresh.sampledAt, at);
    EXPECT_FALSE(fresh.failed || fresh.permissionDenied);

    // The known id is compared after conversion, so the caller passes the URI form although the
    // properties hold the object path.
    const PlayerSample known = Mpris::snapshot(props, QStringLiteral("spotify:track:T1"), at);
    EXPECT_EQ(known.trackID, "spotify:track:T1");
    EXPECT_FALSE(known.track);

    EXPECT_TRUE(Mpris::snapshot(props, QStringLiteral("spotify:track:OTHER"), at).track);
}

struct SnapshotCase {
    const char* name;
    QVariantMap properties;
    PlaybackState state;
    double position;
    std::optional<QString> trackID;
};

class MprisSnapshotShapes : public testing::TestWithParam<SnapshotCase> {};

TEST_P(MprisSnapshotShapes, GivesStateAndPosition)
{
    const PlayerSample s = Mpris::snapshot(GetParam().properties, std::nullopt, at);
    EXPECT_EQ(s.state, GetParam().state);
    EXPECT_EQ(s.position, GetParam().position);
    EXPECT_EQ(s.trackID, GetParam().trackID);
    // No known id was passed, so details must be there exactly when the sample names a track.
    EXPECT_EQ(s.track.has_value(), GetParam().trackID.has_value());
    EXPECT_FALSE(s.failed || s.permissionDenied);
}

// Stopped wins over the rest: a position of 3 s and a valid track are both dropped, giving 0 and
// no id. While playing or paused the sample has an id even without metadata, with the NoTrack path
// standing in. A position that is missing, negative or NaN becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, MprisSnapshotShapes, testing::Values(
    SnapshotCase{"paused", properties("Paused", qlonglong(3'000'000), metadata("spotify:track:x")), PlaybackState::paused, 3, "spotify:track:x"},
    SnapshotCase{"stoppedWithTrack", properties("Stopped", qlonglong(3'000'000), metadata("spotify:track:x")), PlaybackState::stopped, 0, std::nullopt},
    // Playing before it names a track: the player's status, and the unnamed track.
    SnapshotCase{"noTrack", properties("Playing", qlonglong(3'000'000), metadata(path("/org/mpris/MediaPlayer2/TrackList/NoTrack"))), PlaybackState::playing, 3, "/org/mpris/MediaPlayer2/TrackList/NoTrack"},
    SnapshotCase{"noMetadata", QVariantMap{{"PlaybackStatus", "Playing"}}, PlaybackState::playing, 0, "/org/mpris/MediaPlayer2/TrackList/NoTrack"},
    SnapshotCase{"pausedWithoutMetadata", QVariantMap{{"PlaybackStatus", "Paused"}, {"Metadata", QVariantMap()}}, PlaybackState::paused, 0, "/org/mpris/MediaPlayer2/TrackList/NoTrack"},
    SnapshotCase{"stoppedWithoutMetadata", QVariantMap{{"PlaybackStatus", "Stopped"}}, PlaybackState::stopped, 0, std::nullopt},
    SnapshotCase{"noStatus", properties(QVariant(), qlonglong(3'000'000), metadata("/0")), PlaybackState::stopped, 0, std::nullopt},
    SnapshotCase{"noPosition", QVariantMap{{"PlaybackStatus", "Playing"}, {"Metadata", metadata("/0")}}, PlaybackState::playing, 0, "/0"},
    SnapshotCase{"negativePosition", properties("Playing", int(-500'000), metadata("/0")), PlaybackState::playing, 0, "/0"},
    SnapshotCase{"nanPosition", properties("Playing", std::numeric_limits<double>::quiet_NaN(), metadata("/0")), PlaybackState::playing, 0, "/0"},
    SnapshotCase{"ad", properties("Playing", qulonglong(1'000'000), metadata(path("/com/spotify/ad/a1"))), PlaybackState::playing, 1, "spotify:ad:a1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The artist may be a single string instead of a list. Fields of the wrong type are left empty
// rather than converted, so the title 7 does not become "7". A negative or unreadable length
// becomes 0, and fractions of a second are kept.
TEST(MprisTrack, ReadsOddMetadataShapes)
{
    const TrackInfo single = Mpris::track({{"xesam:artist", "Solo"}, {"mpris:length", -5.0}}, "id");
    EXPECT_EQ(single, (TrackInfo{"id", "", "Solo", "", 0, ""}));
    const TrackInfo wrongTypes = Mpris::track({{"xesam:title", 7}, {"xesam:artist", 3}, {"mpris:length", "long"}}, "id");
    EXPECT_EQ(wrongTypes, (TrackInfo{"id", "", "", "", 0, ""}));
    EXPECT_EQ(Mpris::track({{"mpris:length", int(500'000)}}, "id").duration, 0.5);
}

// The expected path is bytes, not text, because a file name on Linux need not be valid UTF-8: %E9
// must come out as the single byte E9, which a QString round trip through UTF-8 would change.
struct LocalPathCase {
    const char* name;
    QVariant url;
    std::optional<QByteArray> expected;
};

class MprisLocalPath : public testing::TestWithParam<LocalPathCase> {};

TEST_P(MprisLocalPath, TakesTheFileOfLocalFileUrlsAsBytes)
{
    EXPECT_EQ(Mpris::localPath(GetParam().url), GetParam().expected);
    // The same value goes through track() as xesam:url, so the field and the converter cannot
    // drift apart.
    EXPECT_EQ(Mpris::track({{"xesam:url", GetParam().url}}, "id").localPath, GetParam().expected);
}

// Percent decoding applies to file URLs only; in a bare path "100%" is part of the name. A raw
// question mark in a URL belongs to the file name and does not start a query. The host must be
// empty or localhost, and the path must be absolute. A NUL is refused in both forms, since C file
// functions would end the name there.
INSTANTIATE_TEST_SUITE_P(Cases, MprisLocalPath, testing::Values(
    LocalPathCase{"plain", "file:///music/a/song.flac", "/music/a/song.flac"},
    LocalPathCase{"percentEncoded", "file:///music/Caf%C3%A9%20Song.flac", "/music/Caf\xc3\xa9 Song.flac"},
    LocalPathCase{"rawUnicode", QStringLiteral("file:///music/Café.flac"), "/music/Caf\xc3\xa9.flac"},
    LocalPathCase{"notUtf8Bytes", "file:///music/caf%E9.ogg", "/music/caf\xe9.ogg"},
    LocalPathCase{"rawHashAndQuestionMark", "file:///music/Who?%20%231.mp3", "/music/Who? #1.mp3"},
    LocalPathCase{"localhost", "file://localhost/music/a.mp3", "/music/a.mp3"},
    LocalPathCase{"upperCaseScheme", "FILE:///a.mp3", "/a.mp3"},
    LocalPathCase{"singleSlash", "file:/music/a.mp3", "/music/a.mp3"},
    // SMPlayer sends the path itself; it is taken as it stands.
    LocalPathCase{"barePath", "/music/a/song.flac", "/music/a/song.flac"},
    LocalPathCase{"barePathWithPercent", QStringLiteral("/music/100% Café.flac"), "/music/100% Caf\xc3\xa9.flac"},
    LocalPathCase{"barePathWithNul", QStringLiteral("/music/a") + QChar(0) + QStringLiteral(".mp3"), std::nullopt},
    LocalPathCase{"relativePath", "music/a.mp3", std::nullopt},
    LocalPathCase{"otherHost", "file://nas/music/a.mp3", std::nullopt},
    LocalPathCase{"stream", "https://radio.example/stream.mp3", std::nullopt},
    LocalPathCase{"spotify", "spotify:track:x", std::nullopt},
    LocalPathCase{"relative", "file:music/a.mp3", std::nullopt},
    LocalPathCase{"hostOnly", "file://localhost", std::nullopt},
    LocalPathCase{"nulByte", "file:///music/a%00.mp3", std::nullopt},
    LocalPathCase{"notText", QVariant(42), std::nullopt},
    LocalPathCase{"missing", QVariant(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// These are the method names of the MPRIS player interface, and D-Bus compares them with case, so
// the spelling has to be exact.
TEST(MprisCommands, MapsEachCommandToItsMethod)
{
    EXPECT_EQ(Mpris::methodForCommand(PlayerCommand::Command::playPause), "PlayPause");
    EXPECT_EQ(Mpris::methodForCommand(PlayerCommand::Command::next), "Next");
    EXPECT_EQ(Mpris::methodForCommand(PlayerCommand::Command::previous), "Previous");
}

} // namespace

// Zero is a valid rate and is kept, so it must not be mistaken for a missing value. Negative, NaN,
// non-numeric and missing rates fall back to 1.
TEST(MprisRate, TakesTheRateAPlayerSendsAndOtherwiseNormalSpeed)
{
    struct Case {
        const char* name;
        QVariant rate;
        double taken;
    };
    for (const Case& c : {Case{"faster", 1.5, 1.5}, Case{"standing", 0.0, 0}, Case{"missing", QVariant(), 1},
                          Case{"negative", -1.0, 1}, Case{"not a number", std::numeric_limits<double>::quiet_NaN(), 1},
                          Case{"text", "fast", 1}}) {
        EXPECT_EQ(Mpris::rate(c.rate), c.taken) << c.name;
    }
    // The base map has no Rate, so the inserted 1.5 is the only possible source of the rate in the
    // sample.
    QVariantMap props = properties("Playing", qlonglong(3'000'000), metadata("/0"));
    props.insert("Rate", 1.5);
    EXPECT_EQ(Mpris::snapshot(props, std::nullopt, at).rate, 1.5);
}

// Seeking needs the player's own object path, because SetPosition takes a D-Bus object path and
// not a URI. So seekTrack keeps /com/spotify/track/4uLU6h as sent, where trackID would turn it
// into spotify:track:4uLU6h.
TEST(MprisSeeking, CanSeekAndTheTrackSetPositionNames)
{
    EXPECT_TRUE(Mpris::canSeek(true));
    EXPECT_FALSE(Mpris::canSeek(false));
    EXPECT_TRUE(Mpris::canSeek(QVariant())) << "a player that does not say is tried";
    QVariantMap props = properties("Playing", qlonglong(3'000'000), metadata("/0"));
    EXPECT_TRUE(Mpris::snapshot(props, std::nullopt, at).canSeek);
    props.insert("CanSeek", false);
    EXPECT_FALSE(Mpris::snapshot(props, std::nullopt, at).canSeek);

    struct Case {
        const char* name;
        QVariant trackid;
        std::optional<QString> named;
    };
    // Text is accepted only if it is a valid object path. Its elements may hold only ASCII
    // letters, digits and underscores, so "/a-b" is refused, and so is a URI, which does not start
    // with a slash.
    for (const Case& c : {Case{"a path", path("/org/mpris/track/7"), "/org/mpris/track/7"},
                          Case{"Spotify's path", path("/com/spotify/track/4uLU6h"), "/com/spotify/track/4uLU6h"},
                          Case{"a path as text", QStringLiteral("/org/mpris/track/7"), "/org/mpris/track/7"},
                          Case{"no track", path("/org/mpris/MediaPlayer2/TrackList/NoTrack"), std::nullopt},
                          Case{"a URI", QStringLiteral("spotify:track:4uLU6h"), std::nullopt},
                          Case{"a path with a dash", QStringLiteral("/a-b"), std::nullopt},
                          Case{"missing", QVariant(), std::nullopt}}) {
        const std::optional<QDBusObjectPath> named = Mpris::seekTrack(c.trackid);
        EXPECT_EQ(named ? std::optional(named->path()) : std::nullopt, c.named) << c.name;
    }
}

// Some players keep one id while the details change. Each change adds a higher suffix, "/0",
// "/0#2", "/0#3", so that code comparing ids sees a new track; a repeat with equal metadata keeps
// the id it had.
TEST(TrackRevisions, DetailsChangingUnderOneIdMakeANewRevision)
{
    TrackRevisions revisions;
    const QVariantMap fileName{{"xesam:title", "song.flac"}};
    const QVariantMap tagged{{"xesam:title", "Test Tone"}, {"xesam:artist", QStringList{"Tunewisp"}}};
    // Differs from tagged in the length alone, which is enough for a new revision.
    QVariantMap taggedWithLength = tagged;
    taggedWithLength.insert("mpris:length", qlonglong(12'000'000));

    EXPECT_EQ(revisions.idFor("/0", fileName), "/0");
    EXPECT_EQ(revisions.idFor("/0", fileName), "/0");
    EXPECT_EQ(revisions.idFor("/0", tagged), "/0#2");
    EXPECT_EQ(revisions.idFor("/0", tagged), "/0#2");
    EXPECT_EQ(revisions.idFor("/0", taggedWithLength), "/0#3");
    EXPECT_EQ(revisions.idFor("/1", taggedWithLength), "/1"); // another id starts afresh
    // The count for "/0" was dropped when "/1" came, so the numbering begins again at the bare id
    // instead of going on to "/0#4".
    EXPECT_EQ(revisions.idFor("/0", fileName), "/0");

    // A browser's cover comes after the title, under the same id.
    EXPECT_EQ(revisions.idFor("/3", tagged), "/3");
    QVariantMap taggedWithCover = tagged;
    taggedWithCover.insert("mpris:artUrl", "file:///tmp/cover");
    EXPECT_EQ(revisions.idFor("/3", taggedWithCover), "/3#2");

    // Empty metadata first, then the file it plays.
    EXPECT_EQ(revisions.idFor("/2", {}), "/2");
    EXPECT_EQ(revisions.idFor("/2", {{"xesam:url", "file:///music/a.flac"}}), "/2#2");
}
