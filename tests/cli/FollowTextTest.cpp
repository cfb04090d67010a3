/*
 * Checks the function that turns the playback state, track, lyrics and position into one piece of
 * text for the follow command, without a player, process or server. The result has a text to print
 * and a key that tells whether there is something new to print. Each test calls it with fixed
 * values and compares texts, or keys of two calls: equal keys mean the second call brings nothing
 * new, even where its text would differ.
 */
#include "FollowText.h"
#include "TimeOfDay.h"

#include <gtest/gtest.h>

namespace {

const TrackInfo song{"spotify:track:1", "Song", "Artist", "Album", 60, ""};
// Same song, with a file path as an extra last field. The two escaped bytes are é in UTF-8; the
// dot after them ends the second escape, which would otherwise take in following hex digits.
const TrackInfo localSong{"/0", "Song", "Artist", "Album", 60, "", "/music/caf\xc3\xa9.flac"};

// Lines at 10, 14 and 40 s without end times. The 10 s before the first line and the 26 s after
// the second leave room for the gaps the tests look for.
LyricsState syncedSong()
{
    LyricLines lines;
    lines.append({0, 10, std::nullopt, QStringLiteral("First"), {}});
    lines.append({1, 14, std::nullopt, QStringLiteral("Second"), {}});
    lines.append({2, 40, std::nullopt, QStringLiteral("Late"), {}});
    return LyricsState::synced(lines, false);
}

} // namespace

TEST(FollowText, StatusMessages)
{
    struct Case {
        PlaybackState state;
        std::optional<TrackInfo> track;
        LyricsState lyrics;
        const char* text;
    };
    // The state is decided before the lyrics: the paused case has synced lyrics and still says
    // only "(paused)". Likewise a track without a title gets its own message instead of the usual
    // one for lyrics not found.
    for (const Case& c : {Case{PlaybackState::notRunning, std::nullopt, {}, "(the player is not running)"},
                          Case{PlaybackState::stopped, std::nullopt, {}, "(stopped)"},
                          Case{PlaybackState::paused, song, syncedSong(), "(paused)"},
                          Case{PlaybackState::playing, std::nullopt, {}, "(playing, waiting for the track's details)"},
                          Case{PlaybackState::playing, song, LyricsState::loading(), "(looking for the lyrics of \"Song\" by Artist)"},
                          Case{PlaybackState::playing, localSong, LyricsState::loading(),
                               "(looking for the lyrics of \"Song\" by Artist, playing /music/café.flac)"},
                          Case{PlaybackState::playing, song, LyricsState::notFound(), "(no lyrics for \"Song\" by Artist)"},
                          Case{PlaybackState::playing, TrackInfo{.id = "/org/mpris/MediaPlayer2/TrackList/NoTrack"}, LyricsState::notFound(),
                               "(this track has no title: nothing to look its lyrics up by)"},
                          Case{PlaybackState::playing, song, LyricsState::plain(), "(only unsynced lyrics for \"Song\" by Artist)"},
                          Case{PlaybackState::playing, song, LyricsState::instrumental(), "(\"Song\" by Artist is instrumental)"},
                          Case{PlaybackState::playing, song, LyricsState::failed(), "(the lyrics lookup failed; trying again soon)"},
                          Case{PlaybackState::playing, song, LyricsState::failed(QStringLiteral("HTTP 503 from lrclib.net")),
                               "(the lyrics lookup failed: HTTP 503 from lrclib.net; trying again soon)"}}) {
        // None of these messages contains the position, so one fixed value of 20 s serves them
        // all.
        EXPECT_EQ(followText(c.state, c.track, c.lyrics, 20).text, QString::fromUtf8(c.text));
    }
}

TEST(FollowText, ABusyServiceSaysWhenItTriesAgainAndANewTimeIsSaidAnew)
{
    const Instant at = Instant{Seconds{1'700'000'030}};
    const LyricsState busy = LyricsState::failed(QStringLiteral("HTTP 429 from lrclib.net"), at);
    const FollowText shown = followText(PlaybackState::playing, song, busy, 20);
    // The expected time goes through clockTimeText as well, so no time of day is written into the
    // test.
    EXPECT_EQ(shown.text, QStringLiteral("(the lyrics service is busy (HTTP 429 from lrclib.net); trying again at %1)").arg(clockTimeText(at)));
    // Same reason, but 30 s later: the key has to differ, or the new time would not be printed.
    EXPECT_NE(followText(PlaybackState::playing, song, LyricsState::failed(busy.reason, at + Seconds(30)), 20).key, shown.key);
}

TEST(FollowText, LinesAndGapsChangeKeyOnlyWhenTheFrameChanges)
{
    const LyricsState lyrics = syncedSong();
    const auto at = [&](double position) { return followText(PlaybackState::playing, song, lyrics, position); };

    // Before the first line there is a gap, stamped with the current position instead of a start
    // time. At 9 s its text would carry another stamp, yet the key stays the same, so a gap is
    // printed once and not every second.
    EXPECT_EQ(at(3).text, QStringLiteral("[00:03] …"));
    EXPECT_EQ(at(3).key, at(9).key);
    EXPECT_EQ(at(9.8).text, QStringLiteral("[00:10] First")); // current from the lead on, stamped with its start
    EXPECT_EQ(at(11).key, at(9.8).key);
    EXPECT_EQ(at(15).text, QStringLiteral("[00:14] Second"));
    EXPECT_EQ(at(30).text, QStringLiteral("[00:30] …")); // the trailing gap after a short line
    EXPECT_NE(at(30).key, at(15).key);
    EXPECT_EQ(at(41).text, QStringLiteral("[00:40] Late"));
}

TEST(FollowText, ASongsLaterDetailsPrintNothingNew)
{
    // Only the id, the length and the cover change, while title and artist stay. The key must not
    // depend on the three, or details that arrive late would print the same song again.
    TrackInfo later = song;
    later.id += "#3";
    later.duration = 200;
    later.artworkURL = "file:///tmp/cover";
    // Position 3 falls in the gap before the first line, so the synced case compares gap keys; the
    // other two compare messages.
    for (const LyricsState& lyrics : {LyricsState::loading(), syncedSong(), LyricsState::notFound()})
        EXPECT_EQ(followText(PlaybackState::playing, song, lyrics, 3).key, followText(PlaybackState::playing, later, lyrics, 3).key);
}

TEST(FollowText, ARomanizedLineFollowsItsLineUnderItsText)
{
    LyricLines lines;
    lines.append({0, 10, std::nullopt, QStringLiteral("君の名は"), {}});
    lines.append({1, 14, std::nullopt, QStringLiteral("Second"), {}});
    const LyricsState lyrics = LyricsState::synced(lines, false);
    // The entries go by line index. An empty one means the line gets no romanized row, as "Second"
    // shows below.
    const QStringList romanized{QStringLiteral("kimi no na wa"), QString()};
    const auto at = [&](double position) { return followText(PlaybackState::playing, song, lyrics, position, romanized); };

    EXPECT_EQ(at(11).text, QStringLiteral("[00:10] 君の名は\n        kimi no na wa"));
    // The key is the same with and without the romanization, so a line that is already printed is
    // not printed again when only its romanization is added.
    EXPECT_EQ(at(11).key, followText(PlaybackState::playing, song, lyrics, 11).key);
    EXPECT_EQ(at(15).text, QStringLiteral("[00:14] Second"));
    // A gap has no romanized row even though the list is given.
    EXPECT_EQ(at(3).text, QStringLiteral("[00:03] …"));
}

TEST(FollowText, ATranslationFollowsItsLineAndItsRomanization)
{
    LyricLines lines;
    // The last value is the translation; the third line leaves it out.
    lines.append({0, 10, std::nullopt, QStringLiteral("君の名は"), {}, QStringLiteral("Your name")});
    lines.append({1, 14, std::nullopt, QStringLiteral("Second"), {}, QStringLiteral("Deuxième")});
    lines.append({2, 18, std::nullopt, QStringLiteral("Untranslated"), {}});
    const LyricsState lyrics = LyricsState::synced(lines, false);
    const QStringList romanized{QStringLiteral("kimi no na wa"), QString(), QString()};
    const auto at = [&](double position, const QStringList& latin) { return followText(PlaybackState::playing, song, lyrics, position, latin).text; };

    // The order is fixed: the line, its romanization, then its translation, each on an indented
    // row. Without a romanization the translation moves up and leaves no empty row.
    EXPECT_EQ(at(11, romanized), QStringLiteral("[00:10] 君の名は\n        kimi no na wa\n        Your name"));
    EXPECT_EQ(at(11, {}), QStringLiteral("[00:10] 君の名は\n        Your name"));
    EXPECT_EQ(at(15, romanized), QStringLiteral("[00:14] Second\n        Deuxième"));
    EXPECT_EQ(at(19, romanized), QStringLiteral("[00:18] Untranslated"));
}

TEST(FollowText, MinutesAndSeconds)
{
    // Fractions are cut, not rounded: 65.9 s is 01:05. Negative positions count as 0, and there
    // are no hours, so 6000 s is 100 minutes.
    EXPECT_EQ(minutesAndSeconds(0), QStringLiteral("00:00"));
    EXPECT_EQ(minutesAndSeconds(65.9), QStringLiteral("01:05"));
    EXPECT_EQ(minutesAndSeconds(-3), QStringLiteral("00:00"));
    EXPECT_EQ(minutesAndSeconds(6000), QStringLiteral("100:00"));
}
