/*
 * Turns one moment of playback into the text a terminal follower prints and a key that tells it
 * apart from the moment before. Playback state is judged first, then whether a track is known,
 * then the kind of lyrics, and only synced lyrics reach the timeline that picks the current line.
 * Status messages stand in round brackets, whereas a sung line or a gap begins with a time in
 * square brackets. Nothing is kept between calls, so the caller has to compare keys itself.
 */
#include "FollowText.h"

#include "LyricTimeline.h"
#include "SongIdentity.h"
#include "TimeOfDay.h"

#include <QFile>

#include <cmath>

namespace {

QString describe(const TrackInfo& track)
{
    const QString title = track.name.isEmpty() ? QStringLiteral("this track") : u'"' + track.name + u'"';
    return track.artist.isEmpty() ? title : title + QStringLiteral(" by ") + track.artist;
}

FollowText status(const QString& key, const QString& message) { return {key, u'(' + message + u')'}; }

} // namespace

QString minutesAndSeconds(double seconds)
{
    // Infinite, NaN and negative positions count as 0. Fractions are cut off, not rounded: 65.9
    // gives 65 and prints 01:05. Two digits are only the least width, so 6000 seconds prints
    // 100:00.
    const long whole = std::isfinite(seconds) && seconds > 0 ? long(std::floor(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QChar(u'0')).arg(whole % 60, 2, 10, QChar(u'0'));
}

FollowText followText(PlaybackState state, const std::optional<TrackInfo>& track, const LyricsState& lyrics, double position,
                      const QStringList& romanized)
{
    switch (state) {
    case PlaybackState::notRunning: return status(QStringLiteral("notRunning"), QStringLiteral("the player is not running"));
    case PlaybackState::stopped: return status(QStringLiteral("stopped"), QStringLiteral("stopped"));
    case PlaybackState::paused: return status(QStringLiteral("paused"), QStringLiteral("paused"));
    case PlaybackState::playing: break;
    }
    if (!track)
        return status(QStringLiteral("noTrack"), QStringLiteral("playing, waiting for the track's details"));

    // A song's details may come in steps under new ids: what is shown changes with the song.
    const QString id = SongIdentity::songKey(*track);
    using Kind = LyricsState::Kind;
    switch (lyrics.kind) {
    case Kind::idle:
    case Kind::loading:
        return status(QStringLiteral("loading:") + id,
                      QStringLiteral("looking for the lyrics of ") + describe(*track)
                          + (track->localPath ? QStringLiteral(", playing ") + QFile::decodeName(*track->localPath) : QString()));
    case Kind::plain: return status(QStringLiteral("plain:") + id, QStringLiteral("only unsynced lyrics for ") + describe(*track));
    case Kind::instrumental: return status(QStringLiteral("instrumental:") + id, describe(*track) + QStringLiteral(" is instrumental"));
    case Kind::notFound:
        if (SongIdentity::isUntitled(*track))
            return status(QStringLiteral("untitled:") + id, QStringLiteral("this track has no title: nothing to look its lyrics up by"));
        return status(QStringLiteral("notFound:") + id, QStringLiteral("no lyrics for ") + describe(*track));
    case Kind::failed:
        // The retry time is part of the key, so a second wait for the same song is a new message.
        if (lyrics.retryAt)
            return status(QStringLiteral("busy:") + id + u':' + clockTimeText(*lyrics.retryAt),
                          QStringLiteral("the lyrics service is busy (%1); trying again at %2").arg(lyrics.reason, clockTimeText(*lyrics.retryAt)));
        return status(QStringLiteral("failed:") + id,
                      lyrics.reason.isEmpty() ? QStringLiteral("the lyrics lookup failed; trying again soon")
                                              : QStringLiteral("the lyrics lookup failed: %1; trying again soon").arg(lyrics.reason));
    case Kind::synced: break;
    }

    const LyricFrame frame = LyricTimeline::frame(lyrics.lines, position, track->duration, LyricTimeline::standardLead);
    // The song's key keeps equal frame ids of two songs apart.
    const QString key = QStringLiteral("%1:%2").arg(id).arg(frame.id);
    // The gap's text holds the moving position but its key does not, so a gap counts as one thing
    // to show however long it lasts.
    if (frame.isGap)
        return {key, u'[' + minutesAndSeconds(position) + QStringLiteral("] …")};
    const QString stamp = u'[' + minutesAndSeconds(lyrics.lines[frame.lineIndex].start) + QStringLiteral("] ");
    QString shown = stamp + frame.text;
    // value() gives an empty string past the end of the list, so a missing romanization adds
    // nothing. The indent is as wide as the stamp: 8 spaces under "[01:05] ".
    for (const QString& below : {romanized.value(frame.lineIndex), lyrics.lines[frame.lineIndex].translation}) {
        if (!below.isEmpty())
            shown += u'\n' + QString(stamp.size(), u' ') + below;
    }
    return {key, shown};
}
