/*
 * Checks what the floater shows for a given track, playback state, permission flag and lyrics
 * state, and how its messages are worded. Rows of a case table go through one parameterized test,
 * which hands them to floaterContent and compares the whole result. The constants before the table
 * serve as inputs and as expected texts, so a wording changed in the rules has to change here too.
 * Plain tests then call statusMessage with other player names and detailLine with empty parts.
 */
#include "FloaterContent.h"
#include "TimeOfDay.h"
#include "ViewPrinters.h"

#include <gtest/gtest.h>

namespace {

using K = FloaterContent::Kind;
using S = PlaybackState;

const TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Blue Monday"), QStringLiteral("New Order"), {}, 449, {}};
const QString spotify = QStringLiteral("Spotify");

// The expected messages spell out the name that the test passes as the player, so they hold only
// together with the constant spotify.
const StatusMessage permission{QStringLiteral("Let Tunewisp see Spotify"),
                               QStringLiteral("Open the menu \u203A Open Automation Settings\u2026")};
const StatusMessage notOpen{QStringLiteral("Spotify isn\u2019t open"), QStringLiteral("Lyrics show up as soon as something plays")};
const StatusMessage nothing{QStringLiteral("Spotify isn\u2019t playing"), QStringLiteral("Press play in Spotify")};
// The title repeats that of track, so the two change together. Of these messages only this one
// sets the last member.
const StatusMessage finding{QStringLiteral("Blue Monday"), QStringLiteral("Finding lyrics\u2026"), true};

// Rows fill this struct by position, so the order of its fields matters. The friend PrintTo lets
// googletest name a failing case instead of dumping its bytes.
struct ContentCase {
    const char* name;
    std::optional<TrackInfo> track;
    PlaybackState state;
    bool needsPermission;
    LyricsState lyrics;
    FloaterContent content;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class Content : public ::testing::TestWithParam<ContentCase> {};

// The reason stays empty here, and noLyrics leaves the message empty. As whole contents are
// compared, a rule that filled both would fail.
FloaterContent message(StatusMessage m) { return {K::message, std::move(m), {}}; }
FloaterContent noLyrics(const char* reason) { return {K::noLyrics, {}, QString::fromUtf8(reason)}; }

// A busy service's time to try again.
Instant busyUntil()
{
    // The expected text is formatted from this same instant by timeOfDayText, so the busy row
    // needs no clock time written out.
    return Instant{Seconds{1'700'000'030}};
}

// Also passed in rows that expect a message, to show that lyrics at hand don't override it.
const LyricsState synced = LyricsState::synced({LyricLine{0, 1, {}, QStringLiteral("Line"), {}}}, false);

} // namespace

TEST_P(Content, IsTheFirstThatApplies)
{
    const ContentCase& c = GetParam();
    EXPECT_EQ(floaterContent(c.track, c.state, c.needsPermission, c.lyrics, spotify), c.content);
}

// The rows fix an order of precedence: a missing permission, then a player that isn't running,
// then no track, then a lookup without a result yet. "Not running with an old track" has both a
// track and synced lyrics and still expects notOpen. Idle and loading lyrics give the same
// message, so nothing changes on screen when the lookup starts.
INSTANTIATE_TEST_SUITE_P(
    Messages, Content,
    ::testing::Values(
        ContentCase{"permission beats not running", std::nullopt, S::notRunning, true, {}, message(permission)},
        ContentCase{"permission beats nothing playing", std::nullopt, S::stopped, true, {}, message(permission)},
        ContentCase{"permission hides synced lyrics", track, S::playing, true, synced, message(permission)},
        ContentCase{"not running with an old track", track, S::notRunning, false, synced, message(notOpen)},
        ContentCase{"no track", std::nullopt, S::playing, false, synced, message(nothing)},
        ContentCase{"paused while lyrics load", track, S::paused, false, LyricsState::loading(), message(finding)},
        ContentCase{"playing before the lookup starts", track, S::playing, false, LyricsState::idle(), message(finding)}));

// With a track and a finished lookup, the lyrics state decides, even when stopped, as the plain
// row shows. The same notFound gives two reasons: a track with an id but no title reads "No title
// to look up", one with a title "No lyrics". A failure given a time to try again reads as busy
// until then, one without as offline.
INSTANTIATE_TEST_SUITE_P(
    Lyrics, Content,
    ::testing::Values(ContentCase{"synced", track, S::playing, false, synced, {K::lyrics, {}, {}}},
                      ContentCase{"plain", track, S::stopped, false, LyricsState::plain(), noLyrics("Lyrics aren\u2019t synced")},
                      ContentCase{"instrumental", track, S::playing, false, LyricsState::instrumental(), noLyrics("Instrumental")},
                      ContentCase{"nothing to look up", TrackInfo{.id = "/org/mpris/MediaPlayer2/TrackList/NoTrack"}, S::playing, false,
                                  LyricsState::notFound(), noLyrics("No title to look up")},
                      ContentCase{"not found", track, S::paused, false, LyricsState::notFound(), noLyrics("No lyrics")},
                      ContentCase{"failed", track, S::playing, false, LyricsState::failed(QStringLiteral("HTTP 503")),
                                  noLyrics("Lyrics offline")},
                      ContentCase{"busy", track, S::playing, false, LyricsState::failed(QStringLiteral("HTTP 429"), busyUntil()),
                                  {K::noLyrics, {}, QStringLiteral("Service busy until ") + timeOfDayText(busyUntil())}}));

TEST(StatusMessage, NamesTheFollowedPlayer)
{
    struct Case {
        const char* player; // what the followed player calls itself; empty while any would do and none is open
        const char* permissionTitle;
        const char* notRunningTitle;
        const char* nothingTitle;
        const char* nothingSubtitle;
    };
    for (const Case& c : {Case{"Spotify", "Let Tunewisp see Spotify", "Spotify isn\u2019t open", "Spotify isn\u2019t playing", "Press play in Spotify"},
                          Case{"VLC media player", "Let Tunewisp see VLC media player", "VLC media player isn\u2019t open",
                               "VLC media player isn\u2019t playing", "Press play in VLC media player"},
                          Case{"", "Let Tunewisp see your music player", "Nothing playing", "Nothing playing",
                               "Press play in your music player"}}) {
        // All players share the expectations below, so the trace tells which one failed.
        SCOPED_TRACE(c.player);
        const QString name = QString::fromUtf8(c.player);
        // The state is playing and a track is given, yet the permission title is expected: the
        // flag is decided first.
        EXPECT_EQ(statusMessage(true, S::playing, track, name).title, QString::fromUtf8(c.permissionTitle));
        EXPECT_EQ(statusMessage(false, S::notRunning, track, name).title, QString::fromUtf8(c.notRunningTitle));
        EXPECT_EQ(statusMessage(false, S::notRunning, track, name).subtitle, QStringLiteral("Lyrics show up as soon as something plays"));
        EXPECT_EQ(statusMessage(false, S::stopped, std::nullopt, name).title, QString::fromUtf8(c.nothingTitle));
        EXPECT_EQ(statusMessage(false, S::stopped, std::nullopt, name).subtitle, QString::fromUtf8(c.nothingSubtitle));
    }
}

TEST(DetailLine, LeavesOutEmptyParts)
{
    struct Case {
        QStringList parts;
        const char* line;
    };
    // A part of blanks alone counts as empty: "Song" and " " give "Song" with no separator after
    // it. With nothing left the line is empty.
    for (const Case& c : {Case{{"Artist", "No lyrics", "0:27 left"}, "Artist · No lyrics · 0:27 left"},
                          Case{{"", "No lyrics", "0:27 left"}, "No lyrics · 0:27 left"},
                          Case{{"Song", " "}, "Song"}, Case{{"", ""}, ""}}) {
        EXPECT_EQ(detailLine(c.parts), QString::fromUtf8(c.line)) << c.line;
    }
}
