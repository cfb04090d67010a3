#pragma once

#include <QString>

// One track of the player. Ids are URIs such as "spotify:track:…".
struct TrackInfo {
    QString id;
    QString name;
    QString artist;
    QString album;
    double duration = 0; // seconds
    QString artworkURL;

    bool isAd() const { return id.startsWith(u"spotify:ad:"); }
    bool isEpisode() const { return id.startsWith(u"spotify:episode:"); }

    bool operator==(const TrackInfo&) const = default;
};

// A reported length in milliseconds as seconds; 0 when not finite or negative.
double durationFromMilliseconds(double milliseconds);

// A reported position in seconds; 0 when not finite or negative.
double sanitizedPosition(double seconds);
