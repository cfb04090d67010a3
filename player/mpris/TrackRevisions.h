#pragma once

#include <QString>
#include <QVariantMap>

// Some players keep one track id while what plays changes: mpv names a file before it has read
// its tags and length, several players show a track with empty metadata for a moment, and a
// stream's next song often comes under the same id, and browsers keep one id for every song of
// a tab and send a song's cover after its title. The id the model sees gets a revision ("/0#2")
// whenever title, artist, album, length, URL or cover change under the same player track id, so
// the model hears of every change (SongIdentity tells a new song from a later step of its
// details). Ids stay as the player sent them until the details change.
class TrackRevisions {
public:
    QString idFor(const QString& trackID, const QVariantMap& metadata);

private:
    QString m_trackID;
    QString m_details;
    int m_revision = 0;
};
