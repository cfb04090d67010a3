/*
 * Keeps covers in a hash, with a separate key list for their age; both change together in
 * remember(). Looking up with find() does not count as use, so a caller reports that through
 * touch().
 */
#include "ArtworkCache.h"

#include <algorithm>

const ArtworkBundle* ArtworkCache::find(const QString& key) const
{
    const auto it = m_art.constFind(key);
    return it == m_art.constEnd() ? nullptr : &*it;
}

void ArtworkCache::remember(const ArtworkBundle& bundle, const QString& key, const std::optional<QString>& currentKey)
{
    m_art.insert(key, bundle);
    touch(key);
    while (m_order.size() > capacity) {
        const auto victim = std::find_if(m_order.cbegin(), m_order.cend(),
                                         [&](const QString& id) { return !currentKey || id != *currentKey; });
        if (victim == m_order.cend())
            return;
        // Copied first, because the iterator points into the list that removeAll() is about to
        // change.
        const QString id = *victim;
        m_order.removeAll(id);
        m_art.remove(id);
    }
}

void ArtworkCache::touch(const QString& key)
{
    m_order.removeAll(key);
    m_order.append(key);
}
