/*
 * Offers two commands over parsed lyric text: one prints the timed lines themselves, the other
 * prints what the timeline shows at given instants. Both take their lines from the same reader,
 * which checks the format and arguments before it touches the input. The second command keeps
 * standard input for the instants, so its lyrics must come from a named file. It parses that file
 * once, then answers each instant independently of the ones before.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"
#include "LyricJson.h"

#include "LyricTimeline.h"
#include "LyricsParser.h"

#include <QTextStream>

#include <cstdio>

namespace {

const QCommandLineOption formatOption(QStringLiteral("format"), QStringLiteral("Text format: lrc (default) or lyricsfile."),
                                      QStringLiteral("lrc|lyricsfile"), QStringLiteral("lrc"));

// Reads and parses the lyric text named by the first positional argument.
std::optional<LyricLines> readLines(const QCommandLineParser& parser, int* exitCode)
{
    const QString format = parser.value(formatOption);
    // Checked before any input is read, so a mistyped format fails at once instead of waiting on
    // standard input.
    if (format != u"lrc" && format != u"lyricsfile") {
        *exitCode = CommandLine::fail(exitUsage, QStringLiteral("unknown format '%1': use lrc or lyricsfile").arg(format));
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        *exitCode = CommandLine::fail(exitUsage, QStringLiteral("expected one FILE, got %1 arguments").arg(positional.size()));
        return std::nullopt;
    }
    QString error;
    // With no argument, value gives an empty path, which readInput takes as standard input.
    // runFrames rules out both that and "-" before it calls this function.
    const std::optional<QString> text = CommandLine::readInput(positional.value(0), &error);
    if (!text) {
        *exitCode = CommandLine::fail(exitFailure, error);
        return std::nullopt;
    }
    return format == u"lrc" ? LyricsParser::parseLRC(*text) : LyricsParser::parseLyricsfile(*text);
}

// nextChange is passed separately because it comes from its own timeline call. An empty one is
// written as null.
QByteArray frameJson(double t, const LyricFrame& f, std::optional<double> nextChange)
{
    return Json::ObjectWriter()
        .field("t", t)
        .field("id", f.id)
        .field("lineIndex", f.lineIndex)
        .field("text", f.text)
        .field("progress", f.progress)
        .field("isGap", f.isGap)
        .field("gapProgress", f.gapProgress)
        .field("gapRemaining", f.gapRemaining)
        .field("gapLength", f.gapLength)
        .field("next", Json::optionalString(f.next))
        .field("nextChange", Json::optionalNumber(nextChange))
        .finish();
}

} // namespace

int runParse(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Parse lyric text and print its timed lines as one JSON array."));
    parser.addOption(formatOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Lyric text; standard input when absent or -."), QStringLiteral("[FILE|-]"));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    const std::optional<LyricLines> lines = readLines(parser, &code);
    // readLines sets code on each path that returns nothing, so code is no longer exitOk here.
    if (!lines)
        return code;

    QList<QByteArray> items;
    // Text without timed lines prints [] and still counts as success.
    for (const LyricLine& line : *lines)
        items.append(lineJson(line));
    QTextStream(stdout) << Json::array(items) << '\n';
    return exitOk;
}

int runFrames(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Read one playback instant (seconds) per line on standard input and print the lyric frame at each as one JSON line."));
    parser.addOption(formatOption);
    const QCommandLineOption durationOption(QStringLiteral("duration"), QStringLiteral("Track duration in seconds (default 0)."), QStringLiteral("D"), QStringLiteral("0"));
    const QCommandLineOption leadOption(QStringLiteral("lead"), QStringLiteral("Lead in seconds (default 0.22)."), QStringLiteral("L"), QString::number(LyricTimeline::standardLead));
    parser.addOption(durationOption);
    parser.addOption(leadOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Lyric text."));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    // Without this check a missing FILE would make readLines consume standard input as lyrics and
    // leave no instants to read.
    if (parser.positionalArguments().isEmpty())
        return CommandLine::fail(exitUsage, QStringLiteral("frames needs a FILE (the instants come on standard input)"));
    if (parser.positionalArguments().value(0) == u"-")
        return CommandLine::fail(exitUsage, QStringLiteral("frames reads its instants from standard input: FILE cannot be -"));
    const std::optional<double> duration = CommandLine::number(parser.value(durationOption));
    const std::optional<double> lead = CommandLine::number(parser.value(leadOption));
    // Names one flag at a time, duration first: lead is blamed only when duration is fine.
    if (!duration || !lead)
        return CommandLine::fail(exitUsage, QStringLiteral("--%1 needs a number").arg(duration ? QStringLiteral("lead") : QStringLiteral("duration")));
    // The lyrics are read before the first instant, so a bad file fails without consuming standard
    // input.
    const std::optional<LyricLines> lines = readLines(parser, &code);
    if (!lines)
        return code;

    QTextStream in(stdin);
    QTextStream out(stdout);
    int lineNumber = 0;
    QString input;
    while (in.readLineInto(&input)) {
        ++lineNumber;
        if (input.trimmed().isEmpty())
            continue;
        const std::optional<double> t = CommandLine::number(input);
        // Stops at the first bad line; the frames for earlier instants have already been printed.
        if (!t)
            return CommandLine::fail(exitFailure, QStringLiteral("line %1 of standard input is not a number: '%2'").arg(lineNumber).arg(input.trimmed()));
        // Instants need not be in order, since every frame is worked out from the whole list of
        // lines and t alone.
        const LyricFrame f = LyricTimeline::frame(*lines, *t, *duration, *lead);
        out << frameJson(*t, f, LyricTimeline::nextChange(*lines, *t, *duration, *lead)) << '\n';
        // Flushed after each answer so that a program on the other end of a pipe can send one
        // instant and read its frame before sending the next. Without it, the answer could sit in
        // the buffer while both sides wait.
        out.flush();
    }
    return exitOk;
}
