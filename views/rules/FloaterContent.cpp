#include "FloaterContent.h"

namespace {

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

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
    if (needsPermission)
        return {QStringLiteral("Let Tunewisp see %1").arg(playerName),
                QStringLiteral("Open the menu \u203A Open Automation Settings\u2026"), false};
    if (state == PlaybackState::notRunning)
        return {QStringLiteral("%1 isn\u2019t open").arg(capitalized(playerName)),
                QStringLiteral("Lyrics show up as soon as something plays"), false};
    if (!track)
        return {QStringLiteral("Nothing playing"), QStringLiteral("Press play in %1").arg(playerName), false};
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

QString playerDisplayName(const QString& playerSetting)
{
    if (playerSetting.isEmpty() || playerSetting == u"spotify")
        return QStringLiteral("Spotify");
    if (playerSetting == u"any")
        return QStringLiteral("your music player");
    return capitalized(playerSetting);
}
