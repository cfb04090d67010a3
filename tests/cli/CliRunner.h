#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// Runs the built tunewisp-cli with arguments and standard input, and collects what it printed.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliResult runCli(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(TUNEWISP_CLI), args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Runs tunewisp-cli while this process's event loop keeps serving HTTP.
inline CliResult runCliServing(const QStringList& args, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                               const QByteArray& input = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(TUNEWISP_CLI), args);
    process.write(input);
    process.closeWriteChannel();
    loop.exec();
    return {process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// How every command reports bad input: nothing on standard output, one line on standard error
// that starts with "tunewisp-cli: ", and the given exit code.
#define EXPECT_ONE_LINE_ERROR(result, code)                                                  \
    do {                                                                                     \
        const CliResult& r_ = (result);                                                      \
        EXPECT_EQ(r_.exitCode, (code)) << r_.err.toStdString();                              \
        EXPECT_TRUE(r_.out.isEmpty()) << r_.out.toStdString();                               \
        EXPECT_TRUE(r_.err.startsWith(QStringLiteral("tunewisp-cli: "))) << r_.err.toStdString(); \
        EXPECT_EQ(r_.err.count(u'\n'), 1) << r_.err.toStdString();                           \
    } while (false)
