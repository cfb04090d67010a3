/*
 * Turns the playback state, the track and the lyrics' state into the one kind of content the text
 * area shows. floaterContent() takes a readable, running player's track first: synced lyrics win,
 * then a reason from noLyricsReason(). An empty reason means the search is still open, so control
 * falls through to statusMessage(), which also serves when there is no such track. detailLine()
 * stands apart and joins short texts. Nothing here keeps state.
 */
#include "FloaterContent.h"

#include "SongIdentity.h"
#include "TimeOfDay.h"

#include <QCoreApplication>

namespace {

// The statuses in the user's language.
struct Texts {
    // Gives these free functions a tr() whose translation context is "FloaterContent"; translation
    // files look the texts up under that name, so it must match theirs.
    Q_DECLARE_TR_FUNCTIONS(FloaterContent)
};

// The reason a track without usable synced lyrics shows; empty while they may still come.
QString noLyricsReason(const LyricsState& lyrics, const TrackInfo& track)
{
    switch (lyrics.kind) {
    case LyricsState::Kind::plain:
        return Texts::tr("Lyrics aren’t synced");
    case LyricsState::Kind::instrumental:
        return Texts::tr("Instrumental");
    case LyricsState::Kind::notFound:
        return SongIdentity::isUntitled(track) ? Texts::tr("No title to look up") : Texts::tr("No lyrics");
    case LyricsState::Kind::failed:
        // A busy service is reachable: it said when to ask again.
        return lyrics.retryAt ? Texts::tr("Service busy until %1").arg(timeOfDayText(*lyrics.retryAt)) : Texts::tr("Lyrics offline");
    // These kinds give the empty reason that floaterContent() reads as "keep waiting".
    case LyricsState::Kind::idle:
    case LyricsState::Kind::loading:
    case LyricsState::Kind::synced:
        break;
    }
    return {};
}

} // namespace

StatusMessage statusMessage(bool needsPermission, PlaybackState state, const std::optional<TrackInfo>& track,
                            const QString& playerName)
{
    if (needsPermission) {
        const QString title = playerName.isEmpty() ? Texts::tr("Let Tunewisp see your music player") : Texts::tr("Let Tunewisp see %1").arg(playerName);
        return {title, Texts::tr("Open the menu › Open Automation Settings…"), false};
    }
    if (state == PlaybackState::notRunning) {
        const QString title = playerName.isEmpty() ? Texts::tr("Nothing playing") : Texts::tr("%1 isn’t open").arg(playerName);
        return {title, Texts::tr("Lyrics show up as soon as something plays"), false};
    }
    if (!track) {
        const QString title = playerName.isEmpty() ? Texts::tr("Nothing playing") : Texts::tr("%1 isn’t playing").arg(playerName);
        const QString subtitle = playerName.isEmpty() ? Texts::tr("Press play in your music player") : Texts::tr("Press play in %1").arg(playerName);
        return {title, subtitle, false};
    }
    // The earlier returns leave a track that is set, so it can be dereferenced here.
    return {track->name, Texts::tr("Finding lyrics…"), true};
}

FloaterContent floaterContent(const std::optional<TrackInfo>& track, PlaybackState state, bool needsPermission,
                              const LyricsState& lyrics, const QString& playerName)
{
    if (track && state != PlaybackState::notRunning && !needsPermission) {
        if (lyrics.isSynced())
            return {FloaterContent::Kind::lyrics, {}, {}};
        if (QString reason = noLyricsReason(lyrics, *track); !reason.isEmpty())
            return {FloaterContent::Kind::noLyrics, {}, reason};
    }
    return {FloaterContent::Kind::message, statusMessage(needsPermission, state, track, playerName), {}};
}

QString detailLine(const QStringList& parts)
{
    // Trimming only decides whether a part counts; a kept part is joined untrimmed. {" ", "No
    // lyrics", "0:27 left"} gives "No lyrics · 0:27 left".
    QStringList shown;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            shown.append(part);
    }
    return shown.join(QStringLiteral(" · "));
}
