#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Helpers shared by the subcommands of tunewisp-cli.
namespace CommandLine {

// Parses args (the subcommand's name first). Prints help and returns exitOk through
// *exitCode for --help; prints a one-line message and returns exitUsage on errors.
bool parse(QCommandLineParser& parser, const QStringList& args, int* exitCode);

// Reports a problem on stderr as "tunewisp-cli: message" and returns code.
int fail(int code, const QString& message);

// The whole of FILE, or of standard input for "-" or no file, as UTF-8 text.
std::optional<QString> readInput(const QString& path, QString* error);

// A flag's value as a finite number.
std::optional<double> number(const QString& text);

// --base-url URL: the lyrics service, for every command that asks it.
QCommandLineOption serviceUrlOption();
// The lyrics service --base-url names, else the one of the environment and the settings; absent
// when --base-url is not usable, after a usage message, with exitUsage in *exitCode.
std::optional<QUrl> serviceUrl(const QCommandLineParser& parser, const QCommandLineOption& option, int* exitCode);

} // namespace CommandLine
