#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One track of the player. Ids are URIs such as "spotify:track:…".
struct TrackInfo {
    QString id;
    QString name;
    QString artist;
    QString album;
    double duration = 0; // seconds
    QString artworkURL;
    // The audio file being played, as the file system names it (bytes: a name need not be
    // UTF-8); absent for streams and for players that do not say.
    std::optional<QByteArray> localPath;

    bool isAd() const { return id.startsWith(u"spotify:ad:"); }
    bool isEpisode() const { return id.startsWith(u"spotify:episode:"); }

    bool operator==(const TrackInfo&) const = default;
};

// A reported length in milliseconds as seconds; 0 when not finite or negative.
double durationFromMilliseconds(double milliseconds);

// A reported position in seconds; 0 when not finite or negative.
double sanitizedPosition(double seconds);
