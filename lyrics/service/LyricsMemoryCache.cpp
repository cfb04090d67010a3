/*
 * Pairs a hash of states with a list of ids that decides which state goes first.
 */
#include "LyricsMemoryCache.h"

std::optional<LyricsState> LyricsMemoryCache::find(const QString& trackId) const
{
    const auto it = m_states.constFind(trackId);
    if (it == m_states.constEnd())
        return std::nullopt;
    return *it;
}

void LyricsMemoryCache::remember(const QString& trackId, const LyricsState& state)
{
    m_states.insert(trackId, state);
    // Storing an id again moves it to the end, so it is listed once.
    m_order.removeAll(trackId);
    m_order.append(trackId);
    if (m_order.size() > capacity)
        m_states.remove(m_order.takeFirst());
}
