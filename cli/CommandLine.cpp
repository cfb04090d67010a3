/*
 * Gives the subcommands one way to parse flags, read input and report problems. A helper that
 * fails hands back an exit code, an error text or an empty optional and leaves it to the command
 * to return.
 */
#include "CommandLine.h"

#include "ExitCode.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace CommandLine {

bool parse(QCommandLineParser& parser, const QStringList& args, int* exitCode)
{
    // Makes -rate mean --rate instead of the four flags r, a, t and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    if (!parser.parse(args)) {
        *exitCode = fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
        return false;
    }
    // Reached only when parsing succeeded, so an unknown flag next to --help is still a usage
    // error.
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        *exitCode = exitOk;
        return false;
    }
    return true;
}

int fail(int code, const QString& message)
{
    QTextStream(stderr) << "tunewisp-cli: " << message << '\n';
    return code;
}

std::optional<QString> readInput(const QString& path, QString* error)
{
    QFile file;
    const bool fromStdin = path.isEmpty() || path == u"-";
    const bool opened = fromStdin ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *error = QStringLiteral("cannot read %1: %2").arg(fromStdin ? QStringLiteral("standard input") : path, file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace CommandLine
