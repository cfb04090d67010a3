#pragma once

#include <LyricsState.h>
#include <PlaybackState.h>
#include <TrackInfo.h>

#include <QString>
#include <QStringList>

#include <optional>

// What the text area shows while there are no lyrics to sing along: a title, an optional
// subtitle, and whether the subtitle breathes while the overlay waits.
struct StatusMessage {
    QString title;
    QString subtitle;
    bool shimmer = false;

    bool operator==(const StatusMessage&) const = default;
};

// The first of: permission missing, player not running, nothing playing, lyrics on their way.
// `playerName` is what the followed player calls itself (the model's playerName); empty while
// any player would do and none is open, when the texts name no player.
StatusMessage statusMessage(bool needsPermission, PlaybackState state, const std::optional<TrackInfo>& track,
                            const QString& playerName);

// The one kind of content the text area shows. Lyrics come from the model itself; a track
// without usable synced lyrics shows with a short reason.
struct FloaterContent {
    enum class Kind { message, lyrics, noLyrics };

    Kind kind = Kind::message;
    StatusMessage message; // only for message
    QString reason;        // only for noLyrics

    bool operator==(const FloaterContent&) const = default;
};

// Lyrics or their absence once a running player has a track and may be read; a status message
// otherwise, and while the lyrics are not known yet. A track with nothing to look up
// (SongIdentity::isUntitled) says so as its reason.
FloaterContent floaterContent(const std::optional<TrackInfo>& track, PlaybackState state, bool needsPermission,
                              const LyricsState& lyrics, const QString& playerName);

// The parts of a detail line ("Artist · No lyrics · 0:27 left") joined by " · ", leaving out
// empty ones, so an advert without an artist starts with its reason.
QString detailLine(const QStringList& parts);
