/*
 * Picks a subcommand by the first argument and returns its result as the exit code. One table
 * holds the names, summaries and functions, and both the usage text and the dispatch loop read it.
 * Help and version are answered before the table is searched; a name that matches nothing gets a
 * message on standard error and the usage exit code.
 */
#include "Commands.h"
#include "CommandLine.h"
#include "ExitCode.h"
#include "VersionLine.h"

#include <tunewisp/Version.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <array>

namespace {

// The order here is the order in the usage text. A new entry is enough to make a command listed
// and callable; its name must differ from the others and from "help", since the first match wins.
constexpr std::array commands{
    Command{"parse", "Parse LRC or lyricsfile text and print its lines as JSON", runParse},
    Command{"frames", "Print the lyric frame at each instant read from standard input", runFrames},
    Command{"beat", "Run the beat analyser over raw float32 samples and print the levels", runBeat},
    Command{"artwork", "Load a cover image and print its accent colour and brightness", runArtwork},
    Command{"match", "Run the song matching rules of the lyrics service on texts and records", runMatch},
    Command{"lyrics", "Look up a track's lyrics through the caches and the lyrics web service", runLyrics},
    Command{"search", "List the lyrics a user may choose for a track: local files and the service's search", runSearch},
    Command{"publish", "Publish the synced lyrics of an .lrc file to the lyrics web service", runPublish},
    Command{"now", "Sample the music player once and print the snapshot as JSON", runNow},
    Command{"follow", "Follow the music player and print each lyric line as it is sung", runFollow},
    Command{"romanize", "Print lyric lines in other scripts in Latin letters", runRomanize},
};

void printUsage(QTextStream& out)
{
    out << "Usage: tunewisp-cli <command> [options]\n\n"
           "Tools around Tunewisp's lyrics, player and audio code, without the overlay.\n\n"
           "Commands:\n";
    // Names are padded to 12 columns: "romanize" gets four spaces after it. A name of 12 letters
    // or more would touch its summary.
    for (const Command& command : commands)
        out << "  " << QString::fromLatin1(command.name).leftJustified(12) << command.summary << '\n';
    out << "\nRun 'tunewisp-cli <command> --help' for a command's options.\n"
           "Exit codes: 0 ok, 1 nothing found, 2 failure, 64 usage error.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunewisp-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(tunewisp::version));
    // A command says why it failed in its own one-line message; the subsystems' log lines are
    // for QT_LOGGING_RULES="tunewisp.*=true", which overrides this.
    QLoggingCategory::setFilterRules(QStringLiteral("tunewisp.*=false"));

    // Drops the program name, so the command's name is args[0] in the list that run receives.
    const QStringList args = app.arguments().mid(1);
    // Empty when no argument was given; it then matches no command and ends in the "missing
    // command" message.
    const QString name = args.value(0);
    if (name == u"--help" || name == u"-h" || name == u"help") {
        QTextStream out(stdout);
        printUsage(out);
        return exitOk;
    }
    if (name == u"--version") {
        QTextStream(stdout) << versionLine(QStringLiteral("tunewisp-cli")) << '\n';
        return exitOk;
    }
    for (const Command& command : commands) {
        if (name == QLatin1String(command.name)) {
            // Kept in a variable because the deferred deletions have to run before main returns,
            // while app still exists.
            const int code = command.run(args);
            // Commands wait in local event loops, which may end before the objects they scheduled
            // for deletion are gone: delete those now rather than leave them to the process's end.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return code;
        }
    }
    QTextStream err(stderr);
    err << (name.isEmpty() ? QStringLiteral("tunewisp-cli: missing command") : QStringLiteral("tunewisp-cli: unknown command '%1'").arg(name))
        << " (see --help)\n";
    return exitUsage;
}
