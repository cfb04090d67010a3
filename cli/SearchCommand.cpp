/*
 * Gathers the lyrics candidates for one track and prints them as a JSON array on standard output.
 * Arguments are checked first, and a bad one ends the command before the lookup starts. The tags
 * of a given file, then explicit options, fill a TrackInfo, and the query comes from it unless one
 * was typed. The lookup answers through a callback while a local event loop waits, and the last
 * answer received supplies both the rows and the exit code.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"

#include "FileTrack.h"
#include "LyricsCandidates.h"
#include "LyricsFolders.h"
#include "LyricsService.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Turns one candidate into a JSON object. The kind of its choice decides where it points: a
// service record gives its id under "record" and no path, while any other kind gives null there
// and its decoded path under "file".
QByteArray candidateJson(const LyricsCandidate& c)
{
    QList<QByteArray> preview;
    for (const QString& line : c.preview)
        preview.append(Json::string(line));
    const bool record = c.choice.kind == LyricsChoice::Kind::record;
    return Json::ObjectWriter()
        .field("kind", LyricsCandidates::kindName(c.kind))
        .field("title", c.title)
        .field("artist", c.artist)
        .field("album", c.album)
        .field("duration", Json::optionalNumber(c.duration))
        .field("difference", Json::optionalNumber(c.durationDifference))
        .field("record", record ? QByteArray::number(c.choice.recordId) : QByteArray("null"))
        .field("file", Json::optionalString(record ? std::nullopt : std::optional(QFile::decodeName(c.choice.path))))
        .field("preview", Json::array(preview))
        .finish();
}

} // namespace

int runSearch(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "List the lyrics a user may choose for a track, as the overlay's chooser does: the .lrc files the lookup reads for it "
        "(beside the audio file with --file, then \"Artist - Title.lrc\" in the lyricsFolders setting's folders), then at most "
        "20 records of the lyrics web service's search for QUERY (\"Artist Title\" by default). Prints them as one JSON array "
        "of {\"kind\",\"title\",\"artist\",\"album\",\"duration\",\"difference\",\"record\",\"file\",\"preview\"}.\n"
        "Exit codes: 0 candidates found, 1 none, 2 the service failed (the local files are printed all the same), 64 usage error."));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("The track's title."), QStringLiteral("T"));
    const QCommandLineOption artist(QStringLiteral("artist"), QStringLiteral("The track's artist credit."), QStringLiteral("A"));
    const QCommandLineOption duration(QStringLiteral("duration"), QStringLiteral("The track's length in seconds (default 0: unknown)."), QStringLiteral("D"), QStringLiteral("0"));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("Search as if the audio file at PATH were playing; title, artist and duration default to its tags."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption baseUrl = CommandLine::serviceUrlOption();
    parser.addOptions({title, artist, duration, file, baseUrl});
    parser.addPositionalArgument(QStringLiteral("QUERY"), QStringLiteral("The words to search for; \"Artist Title\" when absent."), QStringLiteral("[QUERY]"));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    if (parser.positionalArguments().size() > 1)
        return CommandLine::fail(exitUsage, QStringLiteral("expected one QUERY (in quotes), got %1 arguments").arg(parser.positionalArguments().size()));
    // An --artist or --duration alone does not suffice; one of these three is required.
    if (!parser.isSet(file) && !parser.isSet(title) && parser.positionalArguments().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("search needs a QUERY, --title or --file"));
    if (parser.isSet(file) && !QFileInfo(parser.value(file)).isFile())
        return CommandLine::fail(exitFailure, QStringLiteral("no file at %1").arg(parser.value(file)));
    const std::optional<double> seconds = CommandLine::number(parser.value(duration));
    if (!seconds || *seconds < 0)
        return CommandLine::fail(exitUsage, QStringLiteral("--duration needs a number of seconds, 0 or more"));
    const std::optional<QUrl> url = CommandLine::serviceUrl(parser, baseUrl, &code);
    if (!url)
        return code;

    // Options are laid over the tags: only those given replace what the file says.
    TrackInfo track = parser.isSet(file) ? fileTrack(QFile::encodeName(QFileInfo(parser.value(file)).absoluteFilePath())) : TrackInfo();
    if (parser.isSet(title))
        track.name = parser.value(title);
    if (parser.isSet(artist))
        track.artist = parser.value(artist);
    // The option's default 0 must not wipe out a length read from the tags. With --file alone the
    // tag's duration stays; adding --duration 200 makes it 200, and without --file it is the
    // option's value or 0.
    if (parser.isSet(duration) || !parser.isSet(file))
        track.duration = *seconds;
    // Built after the overrides, so that a title or artist given as an option is in the track the
    // default query is made from.
    const QString query = parser.positionalArguments().value(0, LyricsCandidates::defaultQuery(track));

    // Searches are not cached: no cache folder.
    LyricsService service(*url, QString());
    QEventLoop loop;
    LyricsCandidates::Answer answer;
    // Each answer replaces the one before, and only a finished one ends the wait. That one has to
    // arrive after exec() has begun, because quit() does nothing on a loop that is not running.
    LyricsCandidates::find(service, LyricsFolders::configured(OverlaySettings::user()), track, query, &loop, [&answer, &loop](const LyricsCandidates::Answer& a) {
        answer = a;
        if (a.finished)
            loop.quit();
    });
    loop.exec();

    QList<QByteArray> rows;
    for (const LyricsCandidate& candidate : std::as_const(answer.candidates))
        rows.append(candidateJson(candidate));
    // Printed before the failure is looked at, so local files found still reach the output when
    // the service fails.
    QTextStream(stdout) << Json::array(rows) << '\n';
    if (!answer.failure.isEmpty())
        return CommandLine::fail(exitFailure, QStringLiteral("the lyrics service at %1 failed: %2").arg(url->toString(), answer.failure));
    return answer.candidates.isEmpty() ? exitNothingFound : exitOk;
}
