/*
 * Picks the richest lyrics a record holds: the lyricsfile, then the LRC text, then the plain text,
 * moving on when a form is missing or parses to no lines.
 */
#include "RecordState.h"

#include "LyricsParser.h"

#include <algorithm>

namespace {

LyricsState lyricsOf(const LyricsRecord& record)
{
    // The flag wins over any text the record also carries.
    if (record.instrumental.value_or(false))
        return LyricsState::instrumental();
    if (record.hasWordSync.value_or(false) && record.lyricsfile) {
        LyricLines lines = LyricsParser::parseLyricsfile(*record.lyricsfile);
        if (!lines.isEmpty()) {
            // One line with words is enough; without any, the lines still count as synced.
            const bool wordSynced = std::any_of(lines.cbegin(), lines.cend(), [](const LyricLine& line) { return !line.words.isEmpty(); });
            return LyricsState::synced(std::move(lines), wordSynced);
        }
    }
    if (record.syncedLyrics && !record.syncedLyrics->isEmpty()) {
        LyricLines lines = LyricsParser::parseLRC(*record.syncedLyrics);
        if (!lines.isEmpty())
            return LyricsState::synced(std::move(lines), false);
    }
    if (record.plainLyrics && !record.plainLyrics->isEmpty())
        return LyricsState::plain(*record.plainLyrics);
    return LyricsState::notFound();
}

} // namespace

LyricsState stateFrom(const LyricsRecord& record)
{
    LyricsState state = lyricsOf(record);
    if (state.kind != LyricsState::Kind::notFound)
        state.recordId = record.id;
    return state;
}
