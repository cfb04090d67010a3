/*
 * Writes the lyrics state as one short text, with a line count when synced.
 */
#include "LyricsSummary.h"

QString lyricsSummary(const LyricsState& lyrics)
{
    if (!lyrics.isSynced())
        return kindName(lyrics.kind);
    return QStringLiteral("synced(%1%2)").arg(lyrics.lines.size()).arg(lyrics.wordSynced ? QStringLiteral(",words") : QString());
}
