#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"

#include "MprisPlayers.h"
#include "PlayerBridgeFactory.h"
#include "SettingsStore.h"

#include <QEventLoop>
#include <QTextStream>

namespace {

QByteArray trackJson(const std::optional<TrackInfo>& track)
{
    if (!track)
        return "null";
    return Json::ObjectWriter()
        .field("id", track->id)
        .field("name", track->name)
        .field("artist", track->artist)
        .field("album", track->album)
        .field("duration", track->duration)
        .field("artworkURL", track->artworkURL)
        .finish();
}

QByteArray snapshotJson(const SpotifySnapshot& snapshot)
{
    return Json::ObjectWriter()
        .field("state", playbackStateName(snapshot.state))
        .field("position", snapshot.position)
        .field("trackID", Json::optionalString(snapshot.trackID))
        .field("track", trackJson(snapshot.track))
        .field("permissionDenied", snapshot.permissionDenied)
        .field("failed", snapshot.failed)
        .finish();
}

} // namespace

int runNow(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sample the music player once and print the snapshot as JSON. The exit code is 2 when the query failed or was refused."));
    const QCommandLineOption playerOption(QStringLiteral("player"),
                                          QStringLiteral("MPRIS player to follow: spotify, vlc, mpv, ... or any (default: the \"player\" setting, else spotify)."),
                                          QStringLiteral("NAME"));
    parser.addOption(playerOption);
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    if (!parser.positionalArguments().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("now takes no arguments, got '%1'").arg(parser.positionalArguments().join(u' ')));
    if (parser.isSet(playerOption) && parser.value(playerOption).trimmed().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("--player needs a name"));

    const QString player = Mpris::playerName(parser.isSet(playerOption) ? std::optional<QVariant>(parser.value(playerOption))
                                                                        : QSettingsStore().value(QStringLiteral("player")));
    const std::unique_ptr<PlayerBridge> bridge = createPlayerBridge(player);
    QEventLoop loop;
    SpotifySnapshot snapshot;
    bridge->poll(std::nullopt, [&](const SpotifySnapshot& answer) {
        snapshot = answer;
        loop.quit();
    });
    loop.exec();
    QTextStream(stdout) << snapshotJson(snapshot) << '\n';
    return snapshot.failed || snapshot.permissionDenied ? exitFailure : exitOk;
}
