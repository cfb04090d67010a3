/*
 * Adds the line count and word mark to kindName's wording for synced lyrics.
 */
#include "LyricsStateSummary.h"

QString lyricsStateSummary(const LyricsState& state)
{
    if (!state.isSynced())
        return kindName(state.kind);
    return QStringLiteral("synced(%1%2)").arg(state.lines.size()).arg(state.wordSynced ? QStringLiteral(",words") : QString());
}
