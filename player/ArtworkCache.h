#pragma once

#include "ArtworkBundle.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The artwork of the most recently shown tracks, so that switching back shows a cover at once,
// by SongIdentity::artworkKey. It keeps `capacity` entries, least recently used evicted first,
// but never the current track's.
class ArtworkCache {
public:
    static constexpr int capacity = 8;

    const ArtworkBundle* find(const QString& key) const;
    // Stores the bundle as most recently used, then evicts down to capacity sparing currentKey.
    void remember(const ArtworkBundle& bundle, const QString& key, const std::optional<QString>& currentKey);
    // Marks the entry as most recently used.
    void touch(const QString& key);

    const QStringList& order() const { return m_order; } // keys, least recently used first
    qsizetype size() const { return m_art.size(); }

private:
    QHash<QString, ArtworkBundle> m_art;
    QStringList m_order;
};
