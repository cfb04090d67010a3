/*
 * Runs two commands: one tries the song matching rules on given texts or on a saved search answer,
 * the other looks up a track's lyrics and prints them. Options are checked first, and a failed
 * check returns its exit code before any lookup starts. Checks on plain texts come from a table of
 * functions, while picking the best record has its own options and record reader. The lyrics
 * command builds a track from options or a file's tags, waits for the asynchronous lookup in a
 * local event loop, repeats it while the service is busy, and turns the last state into the exit
 * code.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"
#include "LyricJson.h"

#include "BestMatch.h"
#include "CacheRules.h"
#include "ChosenLyrics.h"
#include "FileTrack.h"
#include "LocalFirstLyrics.h"
#include "LyricsFolders.h"
#include "LyricsService.h"
#include "LyricsStateSummary.h"
#include "RetryAfter.h"
#include "SongMatch.h"
#include "TimeOfDay.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>

#include <array>
#include <cmath>

namespace {

// Writes only the fields the record holds: an absent one is left out, not written as null.
QByteArray recordJson(const LyricsRecord& r)
{
    Json::ObjectWriter out;
    // Takes an optional and the function that writes its value, so numbers, flags and texts all
    // pass the same test for presence.
    const auto put = [&out](const char* key, const auto& field, auto write) {
        if (field)
            out.field(key, write(*field));
    };
    // Goes to QByteArray directly because ObjectWriter's overload for whole numbers takes an int,
    // which is narrower than qint64.
    const auto integer = [](qint64 value) { return QByteArray::number(value); };
    put("id", r.id, integer);
    put("trackName", r.trackName, Json::string);
    put("artistName", r.artistName, Json::string);
    put("albumName", r.albumName, Json::string);
    put("duration", r.duration, Json::number);
    put("instrumental", r.instrumental, Json::boolean);
    put("hasWordSync", r.hasWordSync, Json::boolean);
    put("plainLyrics", r.plainLyrics, Json::string);
    put("syncedLyrics", r.syncedLyrics, Json::string);
    put("lyricsfile", r.lyricsfile, Json::string);
    put("checked", r.checked, integer);
    return out.finish();
}

// The records of a search answer, with a message naming what is wrong when they do not read.
std::optional<QList<LyricsRecord>> readRecords(const QString& path, int* exitCode)
{
    QString error;
    const std::optional<QString> text = CommandLine::readInput(path, &error);
    if (!text) {
        *exitCode = CommandLine::fail(exitFailure, error);
        return std::nullopt;
    }
    // An empty path and a lone dash both name standard input here, so that an error message never
    // shows an empty source.
    const QString source = path.isEmpty() || path == u"-" ? QStringLiteral("standard input") : path;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &parseError);
    // Two failures meet here: text that is not JSON at all, and valid JSON whose root is not an
    // array. Only the first has a parse error to append to the message.
    if (!document.isArray()) {
        *exitCode = CommandLine::fail(exitFailure, QStringLiteral("%1 is not a JSON array of lyrics records%2")
                                                       .arg(source, parseError.error ? QStringLiteral(": ") + parseError.errorString() : QString()));
        return std::nullopt;
    }
    QList<LyricsRecord> records;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // One element that is no object or does not decode rejects the whole answer, so a best
        // match is not picked from part of a list. The index in the message counts from 0.
        const std::optional<LyricsRecord> record = array[i].isObject() ? decodeRecord(array[i].toObject()) : std::nullopt;
        if (!record) {
            *exitCode = CommandLine::fail(exitFailure, QStringLiteral("element %1 of %2 is not a lyrics record (an object whose fields have the right JSON types)")
                                                           .arg(i)
                                                           .arg(source));
            return std::nullopt;
        }
        records.append(*record);
    }
    return records;
}

// A check that takes nothing but positional texts. The words in arguments are more than help text:
// runMatch splits them at spaces and demands that many texts before it calls run.
struct MatchCommand {
    const char* name;
    const char* arguments; // positional arguments as shown in the help
    const char* summary;
    int (*run)(const QCommandLineParser& parser);
};

int printLine(const QString& text)
{
    QTextStream(stdout) << text << '\n';
    return exitOk;
}

// These functions index the positional arguments without a test of their own. They rely on
// runMatch, which has already compared the number of texts with the table entry.
int runNormalize(const QCommandLineParser& p) { return printLine(SongMatch::normalize(p.positionalArguments()[0])); }
int runBaseTitle(const QCommandLineParser& p) { return printLine(SongMatch::baseTitle(p.positionalArguments()[0])); }
int runCacheName(const QCommandLineParser& p) { return printLine(cacheFileName(p.positionalArguments()[0])); }

// The order of the two texts matters to the caller: the candidate comes first and the wanted title
// second, as the table's help shows.
int runTitleScore(const QCommandLineParser& p)
{
    return printLine(QString::number(SongMatch::titleScore(p.positionalArguments()[0], p.positionalArguments()[1])));
}

int runSameArtist(const QCommandLineParser& p)
{
    return printLine(SongMatch::sameArtist(p.positionalArguments()[0], p.positionalArguments()[1]) ? QStringLiteral("true") : QStringLiteral("false"));
}

int runArtists(const QCommandLineParser& p)
{
    QList<QByteArray> names;
    for (const QString& name : SongMatch::artists(p.positionalArguments()[0]))
        names.append(Json::string(name));
    return printLine(QString::fromUtf8(Json::array(names)));
}

// Help and dispatch both walk this table, so one new entry is enough for both. "CANDIDATE WANTED"
// splits into two names and so asks for exactly two texts; an entry must list as many words as its
// function indexes.
const std::array matchCommands{
    MatchCommand{"normalize", "TEXT", "Print TEXT folded for comparison (case, accents, width, punctuation)", runNormalize},
    MatchCommand{"base-title", "TEXT", "Print the title without suffixes and bracketed parts", runBaseTitle},
    MatchCommand{"title-score", "CANDIDATE WANTED", "Print 2 (same title), 1 (probably or undecidable) or 0 (another song)", runTitleScore},
    MatchCommand{"same-artist", "CANDIDATE WANTED", "Print true when the artist credits share an artist", runSameArtist},
    MatchCommand{"artists", "TEXT", "Print the single artists of a credit as a JSON array", runArtists},
    MatchCommand{"cache-name", "ID", "Print the disk cache file name of a track id", runCacheName},
};

void printMatchUsage(QTextStream& out)
{
    out << "Usage: tunewisp-cli match <check> ...\n\n"
           "Runs the song matching rules of the lyrics service on the given texts.\n\nChecks:\n";
    for (const MatchCommand& command : matchCommands)
        out << "  " << QStringLiteral("%1 %2").arg(QLatin1StringView(command.name), QLatin1StringView(command.arguments)).leftJustified(34) << command.summary << '\n';
    // Written by hand because this check is not in the table. Its usage is 55 characters long, and
    // leftJustified pads to 34 but does not cut, so the summary goes on the next line behind 34
    // blanks to stay in its column.
    out << "  " << QStringLiteral("best --title T --artist A --duration D [RECORDS.json|-]").leftJustified(34) << '\n'
        << "  " << QString().leftJustified(34)
        << "Print the record a search answer would give, or null (exit 1)\n";
}

int runMatchBest(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Pick the record of a lyrics search answer (a JSON array of records) that is the given track, and print it as JSON. "
        "Prints null and exits with 1 when no record fits."));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("The track's title."), QStringLiteral("T"));
    const QCommandLineOption artist(QStringLiteral("artist"), QStringLiteral("The track's artist credit."), QStringLiteral("A"));
    const QCommandLineOption duration(QStringLiteral("duration"), QStringLiteral("The track's length in seconds."), QStringLiteral("D"));
    parser.addOptions({title, artist, duration});
    parser.addPositionalArgument(QStringLiteral("RECORDS"), QStringLiteral("JSON array of records; standard input when absent or -."), QStringLiteral("[RECORDS.json|-]"));
    int code = exitOk;
    // A false result means the command is over, and code already holds what to return.
    if (!CommandLine::parse(parser, args, &code))
        return code;
    // QCommandLineParser has no notion of a required option, so presence is tested here. The first
    // one missing, in this order, is the one named.
    for (const QCommandLineOption* required : {&title, &artist, &duration}) {
        if (!parser.isSet(*required))
            return CommandLine::fail(exitUsage, QStringLiteral("match best needs --%1").arg(required->names().constFirst()));
    }
    const std::optional<double> seconds = CommandLine::number(parser.value(duration));
    if (!seconds)
        return CommandLine::fail(exitUsage, QStringLiteral("--duration needs a number"));
    if (parser.positionalArguments().size() > 1)
        return CommandLine::fail(exitUsage, QStringLiteral("expected one RECORDS file, got %1 arguments").arg(parser.positionalArguments().size()));
    // value(0) gives an empty string when no file was named, which readRecords takes as standard
    // input. Failure has been reported there, so only the code is passed on.
    const std::optional<QList<LyricsRecord>> records = readRecords(parser.positionalArguments().value(0), &code);
    if (!records)
        return code;

    // The values are positional and must follow the order of TrackInfo's members. Only title,
    // artist and length are filled in, so neither an id nor an album can affect the pick.
    const TrackInfo track{{}, parser.value(title), parser.value(artist), {}, *seconds, {}};
    const std::optional<LyricsRecord> best = bestMatch(*records, track);
    // The output stays valid JSON without a match: null is printed and the exit code tells the
    // difference.
    QTextStream(stdout) << (best ? recordJson(*best) : QByteArray("null")) << '\n';
    return best ? exitOk : exitNothingFound;
}

QString lrcTime(double seconds)
{
    // The whole time is rounded once, before it is split, so that a carry reaches the minutes:
    // 59.999 becomes 6000 centiseconds and prints [01:00.00], not a second count of 60. The sign
    // is left to the format below, since division and remainder need a value of 0 or more.
    const qint64 centiseconds = std::llround(std::abs(seconds) * 100);
    // The minus depends on the rounded value too: -1.5 prints [-00:01.50], while -0.001 rounds to
    // 0 and prints [00:00.00] without a sign.
    return QStringLiteral("[%1%2:%3.%4]")
        .arg(seconds < 0 && centiseconds > 0 ? QStringLiteral("-") : QString())
        .arg(centiseconds / 6000, 2, 10, QChar(u'0'))
        .arg(centiseconds / 100 % 60, 2, 10, QChar(u'0'))
        .arg(centiseconds % 100, 2, 10, QChar(u'0'));
}

void printState(const LyricsState& state, bool json)
{
    QTextStream out(stdout);
    // A state without a source gives null in the JSON form and no "from" part in the text form.
    const bool hasSource = state.source != LyricsState::Source::none;
    if (json) {
        QList<QByteArray> lines;
        for (const LyricLine& line : state.lines)
            lines.append(lineJson(line));
        out << Json::ObjectWriter()
                   .field("state", kindName(state.kind))
                   .field("source", Json::optionalString(hasSource ? std::optional(sourceName(state.source)) : std::nullopt))
                   .field("wordSynced", state.wordSynced)
                   .field("lines", Json::array(lines))
                   .finish()
            << '\n';
        return;
    }
    out << lyricsStateSummary(state) << (hasSource ? QStringLiteral(" from ") + sourceName(state.source) : QString()) << '\n';
    for (const LyricLine& line : state.lines) {
        // A line without text still prints its time, alone and with no blank after it, so the
        // output has an entry for each synced line.
        out << lrcTime(line.start) << (line.text.isEmpty() ? QString() : u' ' + line.text) << '\n';
        if (!line.translation.isEmpty())
            out << lrcTime(line.start) << u' ' << line.translation << '\n';
    }
}

} // namespace

int runMatch(const QStringList& args)
{
    // The first element is the name of the command itself. value() gives an empty string when no
    // check follows, which is caught below as a usage error.
    const QString check = args.value(1);
    if (check.isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("match needs a check such as normalize or best (see match --help)"));
    if (check == u"--help" || check == u"-h") {
        QTextStream out(stdout);
        printMatchUsage(out);
        return exitOk;
    }
    // Dropping the first element puts the check's name where the parser otherwise finds the
    // command's name, so only what follows it is read as options and texts.
    if (check == u"best")
        return runMatchBest(args.mid(1));
    for (const MatchCommand& command : matchCommands) {
        if (check != QLatin1StringView(command.name))
            continue;
        QCommandLineParser parser;
        parser.setApplicationDescription(QString::fromLatin1(command.summary) + u'.');
        // The table's argument text serves twice here: as the names shown in the check's own help
        // and, by its length, as the number of texts required.
        const QStringList names = QString::fromLatin1(command.arguments).split(u' ');
        for (const QString& name : names)
            parser.addPositionalArgument(name, name.toLower());
        int code = exitOk;
        if (!CommandLine::parse(parser, args.mid(1), &code))
            return code;
        // Both too few and too many texts are refused, and the functions in the table count on
        // that.
        if (parser.positionalArguments().size() != names.size())
            return CommandLine::fail(exitUsage, QStringLiteral("match %1 needs %2").arg(check, QString::fromLatin1(command.arguments)));
        return command.run(parser);
    }
    return CommandLine::fail(exitUsage, QStringLiteral("unknown match check '%1' (see match --help)").arg(check));
}

int runLyrics(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Look up a track's lyrics as the overlay does: the lyrics chosen for the song in the overlay, else the .lrc beside the audio file (--file), the lyricsFolders setting's "
        "\"Artist - Title.lrc\", the file's tags, then memory, disk cache and the lyrics web service. Prints the state "
        "(synced(N), synced(N,words), plain, instrumental, notFound or failed) and where the lyrics came from (\"from file\", "
        "folder, tags, cache or service), then one [mm:ss.xx] line per synced lyric line, and its translation, where it has one, as a second line with the same time.\n"
        "Exit codes: 0 lyrics found (synced, plain or instrumental), 1 notFound, 2 failed, 64 usage error."));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("The track's title."), QStringLiteral("T"));
    const QCommandLineOption artist(QStringLiteral("artist"), QStringLiteral("The track's artist credit."), QStringLiteral("A"));
    const QCommandLineOption album(QStringLiteral("album"), QStringLiteral("The track's album."), QStringLiteral("AL"));
    const QCommandLineOption duration(QStringLiteral("duration"), QStringLiteral("The track's length in seconds (default 0: unknown)."), QStringLiteral("D"), QStringLiteral("0"));
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("The track id, the key of the caches (default cli:TITLE|ARTIST)."), QStringLiteral("ID"));
    const QCommandLineOption baseUrl = CommandLine::serviceUrlOption();
    const QCommandLineOption cacheDir(QStringLiteral("cache-dir"), QStringLiteral("The disk cache folder (default ~/.cache/Tunewisp/lyrics)."), QStringLiteral("DIR"));
    const QCommandLineOption noCache(QStringLiteral("no-cache"), QStringLiteral("Neither read nor write the disk cache."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print {\"state\",\"source\",\"wordSynced\",\"lines\"} as JSON instead."));
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("Look up as if the audio file at PATH were playing; title, artist, album and duration "
                                                 "default to its tags."),
                                  QStringLiteral("PATH"));
    parser.addOptions({title, artist, album, duration, id, baseUrl, cacheDir, noCache, json, file});
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    if (!parser.positionalArguments().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("lyrics takes no arguments besides its options, got '%1'").arg(parser.positionalArguments().constFirst()));
    // A file can stand in for both options because its tags supply title and artist. Without one,
    // both must be given.
    for (const QCommandLineOption* required : {&title, &artist}) {
        if (!parser.isSet(*required) && !parser.isSet(file))
            return CommandLine::fail(exitUsage, QStringLiteral("lyrics needs --%1 or --file").arg(required->names().constFirst()));
    }
    if (parser.isSet(file) && !QFileInfo(parser.value(file)).isFile())
        return CommandLine::fail(exitFailure, QStringLiteral("no file at %1").arg(parser.value(file)));
    // The option has a default of 0, so this parses even when it was not given and seconds holds a
    // value from here on.
    const std::optional<double> seconds = CommandLine::number(parser.value(duration));
    if (!seconds || *seconds < 0)
        return CommandLine::fail(exitUsage, QStringLiteral("--duration needs a number of seconds, 0 or more"));
    if (parser.isSet(noCache) && parser.isSet(cacheDir))
        return CommandLine::fail(exitUsage, QStringLiteral("--no-cache and --cache-dir exclude each other"));
    const std::optional<QUrl> configured = CommandLine::serviceUrl(parser, baseUrl, &code);
    if (!configured)
        return code;
    const QUrl url = *configured;
    // An empty folder name is what --no-cache hands to the service. Otherwise --cache-dir wins
    // over the default folder.
    const QString folder = parser.isSet(noCache) ? QString() : parser.isSet(cacheDir) ? parser.value(cacheDir) : LyricsService::defaultCacheFolder();

    // The tags come first and the options are laid over them below, so the order of these steps
    // decides who wins. The path is made absolute before it is encoded for the file system.
    TrackInfo track = parser.isSet(file) ? fileTrack(QFile::encodeName(QFileInfo(parser.value(file)).absoluteFilePath())) : TrackInfo();
    // Tests whether an option was given, not whether it has text: an empty --album clears the
    // album read from the tags.
    const auto given = [&parser](const QCommandLineOption& option, QString& field) {
        if (parser.isSet(option))
            field = parser.value(option);
    };
    given(title, track.name);
    given(artist, track.artist);
    given(album, track.album);
    // The option's default must not overwrite the length read from a file. A file of 200 seconds
    // keeps 200 without --duration and takes the option's value with it; with no file, the length
    // is 0 unless given.
    if (parser.isSet(duration) || !parser.isSet(file))
        track.duration = *seconds;
    // Built only now, when title and artist are final, and it replaces any id that came with the
    // file. Title Song and artist Band give cli:Song|Band; album and length play no part in it.
    track.id = parser.isSet(id) ? parser.value(id) : QStringLiteral("cli:") + track.name + u'|' + track.artist;

    // One service serves the first lookup and all repeats.
    LyricsService service(url, folder);
    const QStringList folders = LyricsFolders::configured(OverlaySettings::user());
    // Read once, before the first lookup, so a repeat after a busy answer takes the same route as
    // the first attempt.
    const std::optional<LyricsChoice> chosen = LyricsChoices().choice(track);
    // Makes a plain call out of the asynchronous lookup: the loop runs until the callback has
    // stored the answer and ended it. The callback writes to locals of this lambda, which exist as
    // long as the loop runs. Each call has its own loop and state, so a repeat starts clean.
    const auto lookUp = [&] {
        QEventLoop loop;
        LyricsState state;
        const auto answered = [&state, &loop](const LyricsState& answer) {
            state = answer;
            loop.quit();
        };
        // A choice made for this song takes the place of the whole local search order, not just of
        // its first step.
        if (chosen)
            chosenLyrics(service, folders, *chosen, track, &loop, answered);
        else
            localFirstLyrics(service, folders, track, &loop, answered);
        loop.exec();
        return state;
    };
    LyricsState state = lookUp();
    // A busy service said when to ask again: waited for, up to the longest wait in all.
    const Instant giveUp = wallClockNow() + RetryAfter::longest;
    // The deadline is fixed once, after the first answer, so several waits cannot add up past it.
    // A retry time beyond it ends the loop at once, and the last state is then printed and judged
    // as it stands. retryAt is read without a test, so isBusy has to imply that it is set.
    while (state.isBusy() && *state.retryAt <= giveUp) {
        QTextStream(stderr) << "tunewisp-cli: the lyrics service is busy (" << state.reason << "); trying again at "
                            << clockTimeText(*state.retryAt) << Qt::endl;
        QEventLoop wait;
        // The time left is rounded up so that the interval is not shorter than it: 0.2 ms becomes
        // 1 ms. A moment that has already passed gives 0, since a timer takes no negative
        // interval.
        QTimer::singleShot(std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(*state.retryAt - wallClockNow())),
                           &wait, &QEventLoop::quit);
        wait.exec();
        state = lookUp();
    }
    // The process ends soon after this, so cache writes still under way are waited for first.
    service.waitForCacheWrites();

    printState(state, parser.isSet(json));
    // The state has already been printed, also for a failure; only the exit code, and for a
    // failure the reason with the service's address, is left to settle.
    switch (state.kind) {
    case LyricsState::Kind::notFound: return exitNothingFound;
    case LyricsState::Kind::failed:
        return CommandLine::fail(exitFailure, QStringLiteral("the lyrics service at %1 failed: %2").arg(url.toString(), state.reason));
    default: return exitOk;
    }
}
