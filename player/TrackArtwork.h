#pragma once

#include "ArtworkBundle.h"
#include "ArtworkCache.h"
#include "ArtworkLoader.h"
#include "TrackInfo.h"

#include <QObject>
#include <QString>

#include <optional>

// The playing song's cover: from the cache of recent covers at once, else loaded from the song's
// artwork URL. Kept by the song (SongIdentity::artworkKey), so a cover that comes late, or a
// player that reuses a track id, never shows another song's picture.
class TrackArtwork final : public QObject {
    Q_OBJECT

public:
    // The loader must outlive it.
    explicit TrackArtwork(ArtworkLoader& loader, QObject* parent = nullptr);

    // The cover of a new song, or of a later step of its details that names another picture.
    // Without a song the cover shown stays until the next one.
    void show(const std::optional<TrackInfo>& track);

    const std::optional<ArtworkBundle>& art() const { return m_art; }
    const ArtworkCache& cache() const { return m_cache; }

signals:
    void artChanged();

private:
    void set(std::optional<ArtworkBundle> art);

    ArtworkLoader& m_loader;
    ArtworkCache m_cache;
    std::optional<QString> m_currentKey;
    std::optional<ArtworkBundle> m_art;
};
