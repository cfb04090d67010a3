#include "FloaterContent.h"

namespace {

// The reason a track without usable synced lyrics shows; empty while they may still come.
QString noLyricsReason(LyricsState::Kind kind)
{
    switch (kind) {
    case LyricsState::Kind::plain:
        return QStringLiteral("Lyrics aren\u2019t synced");
    case LyricsState::Kind::instrumental:
        return QStringLiteral("Instrumental");
    case LyricsState::Kind::notFound:
        return QStringLiteral("No lyrics");
    case LyricsState::Kind::failed:
        return QStringLiteral("Lyrics offline");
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
    const QString named = playerName.isEmpty() ? QStringLiteral("your music player") : playerName;
    if (needsPermission)
        return {QStringLiteral("Let Tunewisp see %1").arg(named),
                QStringLiteral("Open the menu \u203A Open Automation Settings\u2026"), false};
    if (state == PlaybackState::notRunning) {
        const QString title = playerName.isEmpty() ? QStringLiteral("Nothing playing") : QStringLiteral("%1 isn\u2019t open").arg(playerName);
        return {title, QStringLiteral("Lyrics show up as soon as something plays"), false};
    }
    if (!track) {
        const QString title = playerName.isEmpty() ? QStringLiteral("Nothing playing") : QStringLiteral("%1 isn\u2019t playing").arg(playerName);
        return {title, QStringLiteral("Press play in %1").arg(named), false};
    }
    return {track->name, QStringLiteral("Finding lyrics\u2026"), true};
}

FloaterContent floaterContent(const std::optional<TrackInfo>& track, PlaybackState state, bool needsPermission,
                              const LyricsState& lyrics, const QString& playerName)
{
    if (track && state != PlaybackState::notRunning && !needsPermission) {
        if (lyrics.isSynced())
            return {FloaterContent::Kind::lyrics, {}, {}};
        if (QString reason = noLyricsReason(lyrics.kind); !reason.isEmpty())
            return {FloaterContent::Kind::noLyrics, {}, reason};
    }
    return {FloaterContent::Kind::message, statusMessage(needsPermission, state, track, playerName), {}};
}
