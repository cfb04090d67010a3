/*
 * Picks one lyrics answer: firstSynced calls its readers lazily in list order, while preferred
 * compares two answers already in hand.
 */
#include "LyricsOrder.h"

namespace LyricsOrder {

LyricsState firstSynced(const QList<Reader>& readers)
{
    LyricsState plain = LyricsState::notFound();
    for (const Reader& read : readers) {
        LyricsState state = read();
        if (state.isSynced())
            return state;
        // The earliest plain answer is kept; later ones do not replace it.
        if (state.kind == LyricsState::Kind::plain && plain.kind != LyricsState::Kind::plain)
            plain = std::move(state);
    }
    return plain;
}

LyricsState preferred(const LyricsState& local, const LyricsState& remote)
{
    if (!remote.isSynced() && local.kind == LyricsState::Kind::plain)
        return local;
    return remote;
}

} // namespace LyricsOrder
