#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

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

} // namespace CommandLine
