/*
 * Provides two commands for the music player: one takes a single sample and prints it as JSON, the
 * other keeps running and prints each new lyric line or status message. Both go through the same
 * parsing step, and --player comes before the setting. The single sample is asked of a player
 * bridge directly, with a local event loop to wait for the answer. The running command builds the
 * full model instead, and its signals lead to one display function that prints only when the key
 * has changed.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"

#include "DefaultServices.h"
#include "FollowText.h"
#include "OverlayBus.h"
#include "PlayerBridgeFactory.h"
#include "PlayerChoice.h"
#include "QuitOnSignals.h"
#include "Romanization.h"
#include "OverlaySettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

const QCommandLineOption playerOption(QStringLiteral("player"),
                                      QStringLiteral("MPRIS player to follow: its name (vlc, mpv, \"VLC media player\", ...), any, or automatic "
                                                     "(default: the \"player\" setting, else automatic: Spotify when it is open, else the player "
                                                     "that played last)."),
                                      QStringLiteral("NAME"));

// Parses a command that takes only --player. Returns false with *code set when it should stop.
bool parsePlayerCommand(QCommandLineParser& parser, const QStringList& args, int* code)
{
    // The arguments are parsed in here, so a command with an option of its own, such as
    // --romanize, has to add it before the call.
    parser.addOption(playerOption);
    if (!CommandLine::parse(parser, args, code))
        return false;
    if (!parser.positionalArguments().isEmpty()) {
        *code = CommandLine::fail(exitUsage, QStringLiteral("%1 takes no arguments, got '%2'").arg(args.value(0), parser.positionalArguments().join(u' ')));
        return false;
    }
    // A name of nothing but blanks is refused, because playerToSample reads an empty choice as one
    // left open.
    if (parser.isSet(playerOption) && parser.value(playerOption).trimmed().isEmpty()) {
        *code = CommandLine::fail(exitUsage, QStringLiteral("--player needs a name"));
        return false;
    }
    return true;
}

// Absent when the option was not given, which leaves the decision to the setting.
std::optional<QString> playerOverride(const QCommandLineParser& parser)
{
    return parser.isSet(playerOption) ? std::optional<QString>(parser.value(playerOption)) : std::nullopt;
}

// The player the running overlay follows, so that `now` names the same one: when two play, the
// overlay knows which started last, which one look at the bus cannot tell. Absent when no overlay
// answers.
std::optional<QString> overlaysPlayer()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(OverlayBus::serviceName, OverlayBus::objectPath, OverlayBus::interfaceName, QStringLiteral("FollowedPlayer"));
    // Without this, the session bus could start the overlay just to answer the question.
    call.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // An error, a timeout after 5 seconds and a reply without arguments all end as an empty name,
    // which is returned as absent.
    const QString name = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

// --player, else the setting; where either leaves the choice open (automatic, any), the one the
// overlay follows when it runs.
QString playerToSample(const QCommandLineParser& parser)
{
    const QString choice = followedPlayer(OverlaySettings::user(), playerOverride(parser));
    if (!choice.isEmpty() && choice != PlayerChoice::any)
        return choice;
    // When no overlay answers, the open choice itself is passed on, be it empty or any.
    return overlaysPlayer().value_or(choice);
}

QByteArray trackJson(const std::optional<TrackInfo>& track)
{
    // The JSON word null stands for a missing track, so the snapshot has its track field in either
    // case.
    if (!track)
        return "null";
    return Json::ObjectWriter()
        .field("id", track->id)
        .field("name", track->name)
        .field("artist", track->artist)
        .field("album", track->album)
        .field("duration", track->duration)
        .field("artworkURL", track->artworkURL)
        .field("localPath", Json::optionalString(track->localPath ? std::optional(QFile::decodeName(*track->localPath)) : std::nullopt))
        .finish();
}

QByteArray snapshotJson(const PlayerSample& snapshot)
{
    return Json::ObjectWriter()
        .field("state", playbackStateName(snapshot.state))
        .field("position", snapshot.position)
        .field("trackID", Json::optionalString(snapshot.trackID))
        .field("track", trackJson(snapshot.track))
        .field("permissionDenied", snapshot.permissionDenied)
        .field("failed", snapshot.failed)
        .field("player", Json::optionalString(snapshot.playerName.isEmpty() ? std::nullopt : std::optional(snapshot.playerName)))
        .finish();
}

} // namespace

int runNow(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sample the music player once and print the snapshot as JSON. The exit code is 2 when the query failed or was refused."));
    int code = exitOk;
    if (!parsePlayerCommand(parser, args, &code))
        return code;

    const std::unique_ptr<PlayerBridge> bridge = createPlayerBridge(playerToSample(parser));
    QEventLoop loop;
    PlayerSample snapshot;
    // The callback writes to locals of this function, so loop.exec() below has to hold the
    // function here until the answer has come.
    bridge->poll(std::nullopt, [&](const PlayerSample& answer) {
        snapshot = answer;
        loop.quit();
    });
    loop.exec();
    QTextStream(stdout) << snapshotJson(snapshot) << '\n';
    // The snapshot is printed before this, also for a failed or refused query, so the reason can
    // be read from its fields.
    return snapshot.failed || snapshot.permissionDenied ? exitFailure : exitOk;
}

int runFollow(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Follow the music player and print each lyric line as it is sung: \"[mm:ss] line\", \"[mm:ss] …\" in "
        "instrumental gaps, and a message in brackets when the player stops or there are no lyrics. Ctrl-C ends it."));
    const QCommandLineOption romanizeOption(QStringLiteral("romanize"),
                                            QStringLiteral("Print each line that is not in Latin letters a second time, romanized, under it."));
    parser.addOption(romanizeOption);
    int code = exitOk;
    if (!parsePlayerCommand(parser, args, &code))
        return code;
    const bool romanize = parser.isSet(romanizeOption);

    // Declared before the model that uses them, so they are destroyed after it.
    DefaultServices services(OverlaySettings::user(), playerOverride(parser));
    PlayerModel model(services.services());
    QTextStream out(stdout);
    // Romanized once per song, before the first of its lines is shown.
    QStringList romanized;
    if (romanize) {
        // Qt calls the slots of a signal in the order they were connected. This connection has to
        // come before the one to show, or the first line of a new song would be printed with the
        // last song's romanization.
        QObject::connect(&model, &PlayerModel::lyricsChanged, &model, [&] {
            QStringList texts;
            // Lines without text are added too, because followText looks romanizations up by line
            // index and a skipped line would shift all that follow.
            for (const LyricLine& line : model.lyrics().lines)
                texts.append(line.text);
            romanized = Romanization::song(texts);
        });
    }
    // Starts with an empty key, which followText does not return, so the first call prints.
    FollowText shown;
    const auto show = [&] {
        const double position = model.lyricsPosition(wallClockNow());
        const FollowText now = followText(model.state(), model.track(), model.lyrics(), position, romanized);
        // Only keys are compared. In a gap the text changes with the position, and comparing it
        // would print the gap again and again.
        if (now.key == shown.key)
            return;
        shown = now;
        out << now.text << Qt::endl;
    };
    // One change of song can raise several of these signals. Each may call show, since a call that
    // finds the same key prints nothing.
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                               &PlayerModel::lyricStepChanged, &PlayerModel::clockChanged})
        QObject::connect(&model, changed, &model, show);

    // Set up before the model starts, so that Ctrl-C can end the event loop from its first moment.
    quitOnSignals({SIGINT, SIGTERM});
    model.start();
    // A player that is not running changes nothing in the model: say so once the first sample is in.
    QTimer::singleShot(std::chrono::seconds(1), &model, show);
    QCoreApplication::exec();
    return exitOk;
}
