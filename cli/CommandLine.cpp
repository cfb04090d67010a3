/*
 * Turns a subcommand's arguments and input into checked values, or into a message and an exit
 * code. parse() has to come before serviceUrl(), which reads the parser it filled. Both report
 * their own errors on stderr through fail(), while readInput() and number() leave the reporting to
 * their caller.
 */
#include "CommandLine.h"

#include "ExitCode.h"
#include "ServiceURL.h"
#include "OverlaySettings.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace CommandLine {

bool parse(QCommandLineParser& parser, const QStringList& args, int* exitCode)
{
    // Makes -base-url mean --base-url rather than a run of one-letter flags; it has to be set
    // before the parser runs.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    // The parser's parse() hands errors back, where process() would end the program. Errors come
    // before help, so an unknown option beside --help is still a usage error.
    if (!parser.parse(args)) {
        *exitCode = fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
        return false;
    }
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

QCommandLineOption serviceUrlOption()
{
    return {QStringLiteral("base-url"), QStringLiteral("The lyrics service (default: $TUNEWISP_LYRICS_URL, the lyricsServiceURL setting, or https://lrclib.net)."),
            QStringLiteral("URL")};
}

std::optional<QUrl> serviceUrl(const QCommandLineParser& parser, const QCommandLineOption& option, int* exitCode)
{
    if (!parser.isSet(option))
        return ServiceURL::configured(OverlaySettings::user());
    // An unusable --base-url is an error, not a reason to fall back on the configured service.
    const std::optional<QUrl> usable = ServiceURL::usable(parser.value(option));
    if (!usable)
        *exitCode = fail(exitUsage, QStringLiteral("--base-url '%1' is not usable: give an https:// URL, or http:// to a loopback address").arg(parser.value(option)));
    return usable;
}

} // namespace CommandLine
