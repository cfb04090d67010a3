#pragma once

#include <QString>
#include <QVariantMap>

// Some players keep one track id while what plays changes: mpv names a file before it has read
// its tags and length, several players show a track with empty metadata for a moment, and a
// stream's next song often comes under the same id. The id the model sees gets a revision
// ("/0#2") whenever title, artist, album, length or URL change under the same player track id,
// so the model treats it as the new track it is. Ids stay as the player sent them until the
// details change.
class TrackRevisions {
public:
    QString idFor(const QString& trackID, const QVariantMap& metadata);

private:
    QString m_trackID;
    QString m_details;
    int m_revision = 0;
};
