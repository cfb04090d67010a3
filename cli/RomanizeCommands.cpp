/*
 * Romanizes lyric lines from an argument or standard input, handing them over as one song and
 * printing them in their input order.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"

#include "Romanization.h"

#include <QTextStream>

int runRomanize(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Print each line in Latin letters, one output line per input line; a line that is already Latin is printed as it is. "
        "All lines are taken as one song: with kana in any line, kanji read as Japanese, else as Chinese."));
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("Lyric lines; standard input when absent or -."), QStringLiteral("[TEXT|-]"));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return CommandLine::fail(exitUsage, QStringLiteral("expected one TEXT, got %1 arguments (quote the text)").arg(positional.size()));

    QString text = positional.value(0);
    if (positional.isEmpty() || text == u"-") {
        QString error;
        const std::optional<QString> input = CommandLine::readInput(QString(), &error);
        if (!input)
            return CommandLine::fail(exitFailure, error);
        // For input "a\nb\n" the split below gives two lines; with the last newline kept it would
        // give a third, empty one.
        text = *input;
        // The newline that ends the last line does not start another.
        if (text.endsWith(u'\n'))
            text.chop(1);
    }
    QStringList lines = text.split(u'\n');
    // Input with Windows line ends keeps a carriage return on each line after the split, which
    // would otherwise end up in the output.
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }

    const QStringList romanized = Romanization::song(lines);
    QTextStream out(stdout);
    // Results are matched to lines by index. An empty result means there is nothing to show in its
    // place, so the input line is printed.
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << (romanized[i].isEmpty() ? lines[i] : romanized[i]) << '\n';
    return exitOk;
}
