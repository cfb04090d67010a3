/*
 * Sorts lyrics by their source and shifts their times for a publish. The two rules accept
 * different sources, so no lyrics can be both published and reported.
 */
#include "PublishableLyrics.h"

#include <algorithm>

namespace PublishableLyrics {

bool canPublish(const LyricsState& lyrics)
{
    using Source = LyricsState::Source;
    return lyrics.isSynced() && !lyrics.lines.isEmpty() && (lyrics.source == Source::file || lyrics.source == Source::folder);
}

std::optional<qint64> reportableRecord(const LyricsState& lyrics)
{
    using Source = LyricsState::Source;
    return lyrics.source == Source::service || lyrics.source == Source::cache ? lyrics.recordId : std::nullopt;
}

LyricLines linesAsShown(const LyricLines& lines, double songOffset)
{
    LyricLines moved = lines;
    for (LyricLine& line : moved) {
        // With an offset of 0.5, 12.0 becomes 11.5 and 0.3 becomes 0; a negative offset moves
        // times later.
        line.start = std::max(0.0, line.start - songOffset);
        if (line.end)
            line.end = std::max(0.0, *line.end - songOffset);
        for (LyricWord& word : line.words)
            word.start = std::max(0.0, word.start - songOffset);
    }
    return moved;
}

} // namespace PublishableLyrics
