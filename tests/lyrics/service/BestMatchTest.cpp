/*
 * Checks which of several lyrics records bestMatch picks for a playing track. Records first have
 * to pass filters for timed lyrics, title, artist and duration; those left are ranked, and the
 * earlier one wins a full tie. Most tests build records with candidate and read the chosen id
 * through winner, always against the same track.
 */
#include "BestMatch.h"
#include "ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace {

TrackInfo playing()
{
    return {QStringLiteral("spotify:track:1"), QStringLiteral("Blinding Lights"), QStringLiteral("The Weeknd"), QStringLiteral("After Hours"), 200.0, {}};
}

// A null title or artist leaves the field absent, which differs from an empty one. Every record
// starts with synced lyrics, so a test about untimed records has to reset them. Without wordSync
// the flag stays unset.
LyricsRecord candidate(qint64 id, const char* title, const char* artist, std::optional<double> duration, bool wordSync = false)
{
    LyricsRecord r;
    r.id = id;
    if (title)
        r.trackName = QString::fromUtf8(title);
    if (artist)
        r.artistName = QString::fromUtf8(artist);
    r.duration = duration;
    r.syncedLyrics = QStringLiteral("[00:01.00]line");
    if (wordSync)
        r.hasWordSync = true;
    return r;
}

// An empty result would also come from a chosen record without an id, so records passed here need
// one.
std::optional<qint64> winner(const QList<LyricsRecord>& records)
{
    const std::optional<LyricsRecord> best = bestMatch(records, playing());
    return best ? best->id : std::nullopt;
}

} // namespace

TEST(BestMatch, KeepsOnlyTimedRecordsThatFit)
{
    LyricsRecord plainOnly = candidate(1, "Blinding Lights", "The Weeknd", 200);
    plainOnly.syncedLyrics.reset();
    plainOnly.plainLyrics = QStringLiteral("words");
    // Copied after the synced lyrics were removed, so this record is untimed as well. The shared
    // id does no harm, since neither may win.
    LyricsRecord instrumentalOnly = plainOnly;
    instrumentalOnly.plainLyrics.reset();
    instrumentalOnly.instrumental = true;
    LyricsRecord emptySynced = candidate(3, "Blinding Lights", "The Weeknd", 200);
    // Synced lyrics that are present but empty count as no timing.
    emptySynced.syncedLyrics = QString();
    EXPECT_EQ(winner({plainOnly, instrumentalOnly, emptySynced}), std::nullopt);

    // The limit is exclusive on both sides of the track's 200 s: 203.9 is 3.9 s off and passes,
    // while 204.0 and 196.0 are both 4.0 s off and fail.
    EXPECT_EQ(winner({candidate(4, "Blinding Lights", "The Weeknd", 203.9)}), 4) << "3.9 s off is close enough";
    EXPECT_EQ(winner({candidate(5, "Blinding Lights", "The Weeknd", 204.0)}), std::nullopt) << "4.0 s off is not";
    EXPECT_EQ(winner({candidate(6, "Blinding Lights", "The Weeknd", 196.0)}), std::nullopt);
    EXPECT_EQ(winner({candidate(7, "Blinding Lights (Chromatics Remix)", "Chromatics", 200)}), std::nullopt) << "another artist";
    EXPECT_EQ(winner({candidate(8, "Blind", "The Weeknd", 200)}), std::nullopt) << "another title";
    EXPECT_EQ(winner({candidate(9, nullptr, nullptr, std::nullopt)}), 9) << "absent fields do not reject";
}

TEST(BestMatch, RanksByTitleScoreThenWordTimingThenDuration)
{
    // Without a title a record scores 1.
    const LyricsRecord probable = candidate(1, nullptr, "The Weeknd", 200, true);
    // The remaster suffix does not cost the title its lead: this record wins although it is 2 s
    // off and has no word timing.
    const LyricsRecord exactTitle = candidate(2, "Blinding Lights - 2020 Remaster", "The Weeknd", 202);
    EXPECT_EQ(winner({probable, exactTitle}), 2) << "a higher title score wins over word timing";

    const LyricsRecord lineTimed = candidate(3, "Blinding Lights", "The Weeknd", 200);
    const LyricsRecord wordTimed = candidate(4, "Blinding Lights", "The Weeknd", 203, true);
    EXPECT_EQ(winner({lineTimed, wordTimed}), 4) << "word timing wins even with a duration further off";

    const LyricsRecord far = candidate(5, "Blinding Lights", "The Weeknd", 202.5);
    const LyricsRecord near = candidate(6, "Blinding Lights", "The Weeknd", 200.4);
    // Listed last and still chosen over the record 0.4 s off, so its place in the list cannot
    // explain the win.
    const LyricsRecord noDuration = candidate(7, "Blinding Lights", "The Weeknd", std::nullopt);
    EXPECT_EQ(winner({far, near}), 6);
    EXPECT_EQ(winner({far, near, noDuration}), 7) << "no duration counts as a perfect fit";
    EXPECT_EQ(winner({near, candidate(8, "Blinding Lights", "The Weeknd", 199.6)}), 6) << "a full tie keeps the earlier";
}

TEST(BestMatch, MatchesAcrossSpellings)
{
    // The Japanese title has to match its spelling in Latin letters, and the full-width artist
    // name its ASCII form.
    const TrackInfo track{QStringLiteral("spotify:track:2"), QStringLiteral("夜に駆ける"), QStringLiteral("YOASOBI"), {}, 261, {}};
    LyricsRecord romaji = candidate(1, "Yoru ni Kakeru", "ＹＯＡＳＯＢＩ", 261);
    EXPECT_EQ(bestMatch({romaji}, track), romaji);
}
