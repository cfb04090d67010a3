/*
 * Publishes the synced lyrics of a file to the lyrics web service from the terminal. Options and
 * file are checked first, then the payload is built, tested for problems and printed, and unless
 * --yes is given the user must agree before any network object is created. The publisher then
 * works asynchronously, with its progress on standard error, while a local event loop waits until
 * it is no longer running. Its final state decides the exit code.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "ExitCode.h"
#include "LrcFile.h"
#include "LyricsPublisher.h"
#include "ProofOfWork.h"
#include "SignalNotifier.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

using State = LyricsPublisher::State;

// The payload as it is sent, field by field, the lyrics as they are.
void printPayload(QTextStream& out, const PublishPayload& payload)
{
    // No line break is written after the synced lyrics, so the next heading starts on a line of
    // its own only when they end with one.
    out << "Title:    " << payload.trackName << '\n'
        << "Artist:   " << payload.artistName << '\n'
        << "Album:    " << payload.albumName << '\n'
        << "Duration: " << payload.duration << " s\n"
        << "Synced lyrics:\n"
        << payload.syncedLyrics << "Plain lyrics:\n"
        << payload.plainLyrics << "\n";
    // The question that follows goes through another stream; without the flush it could appear
    // before the payload.
    out.flush();
}

bool confirmed(const QUrl& service)
{
    QTextStream err(stderr);
    err << "Publish these lyrics to " << service.toString() << "? [y/N] " << Qt::flush;
    QTextStream in(stdin);
    // Only y or yes agrees, in either case and with blanks around it. An empty line or the end of
    // the input counts as no, so a run without a terminal needs --yes.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == u"y" || answer == u"yes";
}

QString millions(double hashes)
{
    // One decimal: 12345678 hashes print as 12.3.
    return QString::number(hashes / 1e6, 'f', 1);
}

// Runs the publisher to its end, saying on standard error where it is; Ctrl-C cancels it.
LyricsPublisher::State run(LyricsPublisher& publisher, const PublishPayload& payload)
{
    QTextStream err(stderr);
    QEventLoop loop;
    QElapsedTimer solving;
    // The loop is the context object, so the connection ends with this function. The publisher
    // lives on in the caller, and the handler uses locals that do not.
    QObject::connect(&publisher, &LyricsPublisher::stateChanged, &loop, [&] {
        if (publisher.state() == State::solving) {
            // Starting the timer also makes it valid, which marks that a search is under way and
            // its time not yet reported.
            solving.start();
            err << "finding the proof of work (about " << millions(publisher.hashesExpected()) << " million hashes)" << Qt::endl;
        } else if (publisher.state() == State::sending && solving.isValid()) {
            err << "found it after " << millions(double(publisher.hashesTried())) << " million hashes in "
                << QString::number(solving.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
            // Cleared so that another change while sending does not report the same search twice.
            solving.invalidate();
        }
        // The message of a final state is left out here because runPublish prints it with the exit
        // code.
        if (!publisher.message().isEmpty() && publisher.running())
            err << publisher.message() << Qt::endl;
        if (!publisher.running())
            loop.quit();
    });
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &loop, [&] {
        // The timer ticks once a second for the whole run, but a line is printed only during the
        // search, not while the service is being waited for.
        if (publisher.state() == State::solving)
            err << "proof of work: " << qRound(publisher.progress() * 100) << "% (" << millions(double(publisher.hashesTried())) << " million hashes)"
                << Qt::endl;
    });
    progress.start(std::chrono::seconds(1));
    SignalNotifier interrupt(SIGINT);
    SignalNotifier terminate(SIGTERM);
    // A signal only asks the publisher to cancel. The loop ends through the handler above, once
    // the publisher is no longer running, so the state returned is the final one.
    for (SignalNotifier* signal : {&interrupt, &terminate})
        QObject::connect(signal, &SignalNotifier::raised, &publisher, &LyricsPublisher::cancel);
    // Called after the connections are made, so that its first change of state is already seen.
    publisher.publish(payload);
    loop.exec();
    return publisher.state();
}

} // namespace

int runPublish(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Publish the synced lyrics of an .lrc file to the lyrics web service, filed under the song's title, artist, album and "
        "length. Prints what it will send and asks first (unless --yes), then asks the service for a challenge, finds its "
        "proof of work (a few seconds of one processor core) and sends the lyrics; progress goes to standard error, Ctrl-C "
        "cancels. A busy service is waited for.\n"
        "Exit codes: 0 published, 1 not published (declined or cancelled), 2 failure (the file, the service's refusal with "
        "its message, an expired challenge, the network), 64 usage error."));
    const QCommandLineOption file(QStringLiteral("file"), QStringLiteral("The .lrc file with the synced lyrics."), QStringLiteral("LRC"));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("The song's title."), QStringLiteral("T"));
    const QCommandLineOption artist(QStringLiteral("artist"), QStringLiteral("The song's artist credit."), QStringLiteral("A"));
    const QCommandLineOption album(QStringLiteral("album"), QStringLiteral("The song's album (may be empty)."), QStringLiteral("AL"));
    const QCommandLineOption duration(QStringLiteral("duration"), QStringLiteral("The song's length in seconds."), QStringLiteral("D"));
    const QCommandLineOption baseUrl = CommandLine::serviceUrlOption();
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Publish without asking."));
    parser.addOptions({file, title, artist, album, duration, baseUrl, yes});
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    if (!parser.positionalArguments().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("publish takes no arguments besides its options, got '%1'").arg(parser.positionalArguments().constFirst()));
    // Presence is tested, not content: an empty --album passes, but leaving the option out is a
    // usage error.
    for (const QCommandLineOption* required : {&file, &title, &artist, &album, &duration}) {
        if (!parser.isSet(*required))
            return CommandLine::fail(exitUsage, QStringLiteral("publish needs --%1").arg(required->names().constFirst()));
    }
    const std::optional<double> seconds = CommandLine::number(parser.value(duration));
    // Unlike in a lookup, 0 is refused, as a published song needs a known length.
    if (!seconds || *seconds <= 0)
        return CommandLine::fail(exitUsage, QStringLiteral("--duration needs the song's length in seconds, more than 0"));
    const std::optional<QUrl> configured = CommandLine::serviceUrl(parser, baseUrl, &code);
    if (!configured)
        return code;
    const QUrl url = *configured;

    const QString path = parser.value(file);
    if (!QFileInfo(path).isFile())
        return CommandLine::fail(exitFailure, QStringLiteral("no file at %1").arg(path));
    const LyricLines lines = LrcFile::read(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
    if (lines.isEmpty())
        return CommandLine::fail(exitFailure, QStringLiteral("%1 has no timed lines with words").arg(path));
    const PublishPayload payload = PublishPayload::fromLines(parser.value(title), parser.value(artist), parser.value(album), *seconds, lines);
    // Tested before anything is printed or asked, so the user is not asked to agree to a payload
    // that would be turned down here.
    if (const QString problem = payload.problem(); !problem.isEmpty())
        return CommandLine::fail(exitFailure, QStringLiteral("these lyrics cannot be published: %1").arg(problem));

    QTextStream out(stdout);
    printPayload(out, payload);
    // Declining has the same exit code as cancelling later: in both cases nothing failed, but
    // nothing was published.
    if (!parser.isSet(yes) && !confirmed(url))
        return CommandLine::fail(exitNothingFound, QStringLiteral("not published"));

    QNetworkAccessManager network;
    // The gate uses the network object and the publisher uses the gate, so this order of
    // declarations also destroys them in the right order, users first.
    ServiceGate gate(&network);
    LyricsPublisher publisher(gate, url);
    // run returns only when the publisher has stopped, so any state other than done or cancelled
    // is a failure, explained by the publisher's message.
    switch (run(publisher, payload)) {
    case State::done: QTextStream(stderr) << "published to " << url.toString() << Qt::endl; return exitOk;
    case State::cancelled: return CommandLine::fail(exitNothingFound, QStringLiteral("cancelled: not published"));
    default: return CommandLine::fail(exitFailure, QStringLiteral("not published: %1").arg(publisher.message()));
    }
}
