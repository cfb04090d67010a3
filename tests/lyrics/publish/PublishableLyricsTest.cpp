/*
 * Decides from a lyrics state whether its lines may be published and which record may be reported,
 * and shifts lines to the times at which they are shown. The first two depend on where the lyrics
 * came from, the lines they hold and the record id; the shift works on lines alone and returns new
 * ones.
 */
#include "PublishableLyrics.h"

#include <gtest/gtest.h>

namespace {

using Source = LyricsState::Source;

// The first line starts at 1.5, so an offset of 2 would take it below zero. The second has an end
// and a word time, which have to move along with its start.
const LyricLines twoLines{LyricLine{0, 1.5, std::nullopt, QStringLiteral("Come on"), {}},
                          LyricLine{1, 12.5, 14.0, QStringLiteral("Shine"), {{12.5, 0, 5}}}};

LyricsState found(LyricsState state, Source source, std::optional<qint64> record = std::nullopt)
{
    state = state.from(source);
    state.recordId = record;
    return state;
}

} // namespace

// Publishing is for the user's own synced .lrc lines; a report names the service's record.
TEST(PublishableLyrics, OwnLrcLinesArePublishedAndTheServicesRecordsReported)
{
    const LyricsState synced = LyricsState::synced(twoLines, false);
    // The first five cases share the same lines, so the source and the record make the difference.
    // Lyrics from the tags can be neither published nor reported, and the right source is not
    // enough when there are no timed lines.
    const struct {
        const char* name;
        LyricsState lyrics;
        bool publish;
        std::optional<qint64> report;
    } cases[] = {
        {"the .lrc beside the audio file, or the file chosen", found(synced, Source::file), true, std::nullopt},
        {"an .lrc in a lyrics folder", found(synced, Source::folder), true, std::nullopt},
        {"lyrics in the file's tags", found(synced, Source::tags), false, std::nullopt},
        {"the service's synced lyrics", found(synced, Source::service, 4711), false, 4711},
        {"the same from the cache", found(synced, Source::cache, 4711), false, 4711},
        {"the service's plain lyrics", found(LyricsState::plain(), Source::service, 12), false, 12},
        {"the service says instrumental", found(LyricsState::instrumental(), Source::service, 13), false, 13},
        {"a file without timed lines", found(LyricsState::synced({}, false), Source::file), false, std::nullopt},
        {"still looking", LyricsState::loading(), false, std::nullopt},
        {"no lyrics", LyricsState::notFound(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PublishableLyrics::canPublish(c.lyrics), c.publish) << c.name;
        EXPECT_EQ(PublishableLyrics::reportableRecord(c.lyrics), c.report) << c.name;
    }
}

// The panel shows a song's lines earlier by its own offset: they are published so.
TEST(PublishableLyrics, LinesAreTimedAsTheyShow)
{
    // An offset of 2 makes 12.5 into 10.5 and the end 14.0 into 12.0, while 1.5 would become -0.5
    // and is held at 0.
    const LyricLines earlier = PublishableLyrics::linesAsShown(twoLines, 2);
    EXPECT_EQ(earlier[0].start, 0) << "never before the song starts";
    EXPECT_EQ(earlier[1].start, 10.5);
    EXPECT_EQ(earlier[1].end, 12.0);
    EXPECT_EQ(earlier[1].words[0].start, 10.5);
    EXPECT_EQ(earlier[1].text, QStringLiteral("Shine"));
    // A negative offset moves lines later: 1.5 + 0.5 = 2.0.
    EXPECT_EQ(PublishableLyrics::linesAsShown(twoLines, -0.5)[0].start, 2.0) << "a song shown later";
    EXPECT_EQ(PublishableLyrics::linesAsShown(twoLines, 0), twoLines);
}
