/*
 * Keeps covers in a hash by track ID, beside a list of the IDs in order of use; remember() updates
 * both. find() leaves the order alone, so a hit counts as a use only if the caller also calls
 * touch(), which expects an ID already stored.
 */
#include "ArtworkCache.h"

#include <algorithm>

const ArtworkBundle* ArtworkCache::find(const QString& trackID) const
{
    const auto it = m_art.constFind(trackID);
    return it == m_art.constEnd() ? nullptr : &*it;
}

void ArtworkCache::remember(const ArtworkBundle& bundle, const QString& trackID, const std::optional<QString>& currentID)
{
    m_art.insert(trackID, bundle);
    touch(trackID);
    while (m_order.size() > capacity) {
        const auto victim = std::find_if(m_order.cbegin(), m_order.cend(),
                                         [&](const QString& id) { return !currentID || id != *currentID; });
        if (victim == m_order.cend())
            return;
        // Copied because removeAll() changes the list the iterator points into.
        const QString id = *victim;
        m_order.removeAll(id);
        m_art.remove(id);
    }
}

void ArtworkCache::touch(const QString& trackID)
{
    m_order.removeAll(trackID);
    m_order.append(trackID);
}
