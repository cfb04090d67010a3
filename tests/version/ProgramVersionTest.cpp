/*
 * Runs the two built programs as child processes and judges them by exit code and output alone.
 * The expected version line is put together from the project version and the commit that git
 * reports at test time; without a commit the plain line is expected. Both tests go through the
 * same helper, which hides the display from the child.
 */
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    // Also the value for a program that crashed, so a crash cannot pass for the expected 0.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program as from a terminal without a display.
ProgramRun run(const QString& program, const QStringList& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform variable goes too: a value such as "offscreen" inherited from the test run
    // would let a window program start without a display and hide the failure looked for.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The checkout's commit, empty when the source is not a git checkout.
QString sourceCommit()
{
    QProcess git;
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(SOURCE_DIR), QStringLiteral("rev-parse"), QStringLiteral("--short=12"), QStringLiteral("HEAD")});
    // A missing git, a timeout, a crash and an error exit all count as having no commit.
    if (!git.waitForFinished(30000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
        return {};
    // git ends its output with a newline, which would break the pattern built from it.
    return QString::fromLatin1(git.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(ProgramVersion, BothProgramsPrintTheProjectVersionAndTheCommitWithoutADisplay)
{
    const QString commit = sourceCommit();
    for (const auto& [program, name] : {std::pair{TUNEWISP_CLI, "tunewisp-cli"}, {TUNEWISP_OVERLAY, "tunewisp"}}) {
        const ProgramRun r = run(QString::fromLatin1(program), {QStringLiteral("--version")});
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err.toStdString();
        const QString expected = QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(PROJECT_VERSION));
        if (commit.isEmpty()) {
            EXPECT_EQ(r.out, expected + u'\n');
        } else {
            // The version is escaped because its dots would match any character. The two-argument
            // arg() fills both places in one pass, and the anchors allow nothing beyond this one
            // line. "-dirty" is optional, since the checkout may hold uncommitted changes.
            const QRegularExpression line(QStringLiteral("^%1 \\(git %2(-dirty)?\\)\\n$").arg(QRegularExpression::escape(expected), commit));
            EXPECT_TRUE(line.match(r.out).hasMatch()) << r.out.toStdString() << "expected " << expected.toStdString() << " and commit " << commit.toStdString();
        }
    }
}

TEST(ProgramVersion, TheOverlayShowsItsHelpWithoutADisplay)
{
    const ProgramRun r = run(QString::fromLatin1(TUNEWISP_OVERLAY), {QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // One option is enough to recognise the help, so the rest of its wording can change freely.
    EXPECT_TRUE(r.out.contains(QStringLiteral("--toggle"))) << r.out.toStdString();
}
