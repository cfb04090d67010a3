/*
 * Finds a song's cover through one key, which also decides whether a finished load may still be
 * shown.
 */
#include "TrackArtwork.h"

#include "SongIdentity.h"

#include <QPointer>

TrackArtwork::TrackArtwork(ArtworkLoader& loader, QObject* parent)
    : QObject(parent)
    , m_loader(loader)
{
}

void TrackArtwork::show(const std::optional<TrackInfo>& track)
{
    // Cleared when there is no track, so a load that ends then is cached but not shown.
    m_currentKey = track ? std::optional(SongIdentity::artworkKey(*track)) : std::nullopt;
    if (!track)
        return;
    const QString key = *m_currentKey;
    if (const ArtworkBundle* cached = m_cache.find(key)) {
        m_cache.touch(key);
        set(*cached);
    } else if (!track->artworkURL.isEmpty()) {
        // Not cancelled on a track change: the result is still cached for a later return.
        m_loader.load(track->artworkURL, [self = QPointer(this), key](std::optional<ArtworkBundle> result) {
            // A load without a result leaves the shown cover alone and caches nothing, so a later
            // show() of the song asks the loader again.
            if (!self || !result)
                return;
            self->m_cache.remember(*result, key, self->m_currentKey);
            if (self->m_currentKey == key)
                self->set(std::move(result));
        });
    } else {
        set(std::nullopt);
    }
}

void TrackArtwork::set(std::optional<ArtworkBundle> art)
{
    if (art == m_art)
        return;
    m_art = std::move(art);
    emit artChanged();
}
