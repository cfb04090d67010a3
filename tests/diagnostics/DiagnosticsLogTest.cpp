/*
 * Checks the log file's life on a real temporary folder: a launch creates or keeps the file and
 * writes a header, later lines are appended, and a record that takes the file past 2,000,000 bytes
 * empties it. Tests prepare a file of an exact size, run one log call, then compare size or last
 * bytes. Only start() may create the file; the append calls need it to exist already.
 */
#include "DiagnosticsLines.h"
#include "DiagnosticsLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Diagnostics;

namespace {

const Instant launch{Seconds{1'714'586'602}};
const QString header = QStringLiteral("--- launch 2024-05-01 18:03:22 +0000\n");

// A file of `size` bytes of one repeated line, so what is kept can be told from what is new.
void fill(const QString& path, qint64 size)
{
    QFile file(path);
    // An assertion here returns from fill() alone, and the calling test goes on with its failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray line("12:00:00 old record\n");
    QByteArray content;
    content.reserve(size);
    while (content.size() < size)
        content += line;
    // The loop overshoots by up to one line of 20 bytes, so the cut gives the exact size and may
    // end the file in mid-line.
    content.truncate(size);
    ASSERT_EQ(file.write(content), size);
}

// A missing file also reads as 0, so a size of 0 alone does not prove that the file exists.
qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }

// A file shorter than count comes back whole, so a generous count compares the full content.
QByteArray tailOf(const QString& path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().right(count);
}

// A record line of exactly `length` bytes, line feed included.
QString recordOf(qint64 length) { return QString(length - 1, u'r') + u'\n'; }

// The order of the members matters: path is built from dir and log from path. Destruction runs
// backward, so the folder goes last.
class DiagnosticsLogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Tunewisp.log"));
    DiagnosticsLog log{path};
};

} // namespace

// The bound itself is still allowed: 2,000,000 is kept and 2,000,001 is reset. Size 0 counts as a
// reset at launch only.
TEST(DiagnosticsLogSize, BoundRules)
{
    struct Case {
        qint64 size;
        bool resetAtLaunch;
        bool resetAfterRecord;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{1'500, false, false},
                          Case{1'999'999, false, false}, Case{2'000'000, false, false},
                          Case{2'000'001, true, true}, Case{50'000'000, true, true}}) {
        EXPECT_EQ(resetAtLaunch(c.size), c.resetAtLaunch) << c.size;
        EXPECT_EQ(resetAfterRecord(c.size), c.resetAfterRecord) << c.size;
    }
}

TEST_F(DiagnosticsLogTest, LaunchKeepsOrEmptiesTheFile)
{
    struct Case {
        std::optional<qint64> before; // absent: no file
        qint64 kept;
    };
    for (const Case& c : {Case{std::nullopt, 0}, Case{0, 0}, Case{1'500, 1'500}, Case{2'000'000, 2'000'000},
                          Case{2'000'001, 0}}) {
        QFile::remove(path);
        if (c.before)
            fill(path, *c.before);
        log.start(launch);
        // The header is plain ASCII, so its length in characters equals its 37 bytes. It comes on
        // top of a full file without emptying it: 2,000,000 becomes 2,000,037.
        EXPECT_EQ(sizeOf(path), c.kept + header.size()) << c.before.value_or(-1);
        EXPECT_EQ(tailOf(path, header.size()), header.toUtf8());
    }
}

TEST_F(DiagnosticsLogTest, LaunchMakesTheFolder)
{
    const QString nested = dir.filePath(QStringLiteral("state/Tunewisp/Tunewisp.log"));
    DiagnosticsLog(nested).start(launch);
    EXPECT_EQ(sizeOf(nested), header.size());
}

TEST_F(DiagnosticsLogTest, AppendsNeverCreateTheFile)
{
    log.append(actionLine(QStringLiteral("toggleKaraoke")));
    log.appendRecord(recordOf(100));
    EXPECT_FALSE(QFile::exists(path));

    log.start(launch);
    log.append(actionLine(QStringLiteral("toggleKaraoke")));
    EXPECT_EQ(tailOf(path, 100), header.toUtf8() + "ACTION toggleKaraoke\n");

    // Deleted while running: logging stops until the next launch.
    QFile::remove(path);
    log.append(actionLine(QStringLiteral("toggleBeats")));
    log.appendRecord(recordOf(100));
    EXPECT_FALSE(QFile::exists(path));
}

// The size is judged after writing, so the record that crosses the bound is lost with the rest:
// 1,999,700 + 301 leaves 0, while + 300 leaves exactly 2,000,000. No start() is needed, as fill()
// has made the file.
TEST_F(DiagnosticsLogTest, ARecordPastTheBoundEmptiesTheFile)
{
    struct Case {
        qint64 before;
        qint64 record;
        qint64 after;
    };
    for (const Case& c : {Case{1'000, 300, 1'300}, Case{1'999'700, 300, 2'000'000}, Case{1'999'700, 301, 0},
                          Case{2'000'000, 1, 0}, Case{2'000'001, 300, 0}}) {
        fill(path, c.before);
        log.appendRecord(recordOf(c.record));
        EXPECT_EQ(sizeOf(path), c.after) << c.before << " + " << c.record;
    }

    // The record after an emptying is the file's first line.
    fill(path, 1'999'990);
    log.appendRecord(recordOf(20));
    log.appendRecord(recordOf(30));
    EXPECT_EQ(sizeOf(path), 30);
}

TEST_F(DiagnosticsLogTest, UnwritableLocationsAreIgnored)
{
    // A regular file where the folder should be: nothing can be made or written, and nothing fails.
    fill(dir.filePath(QStringLiteral("blocker")), 10);
    DiagnosticsLog blocked(dir.filePath(QStringLiteral("blocker/Tunewisp.log")));
    blocked.start(launch);
    blocked.append(QStringLiteral("ACTION toggleBeats\n"));
    blocked.appendRecord(recordOf(10));
    EXPECT_EQ(sizeOf(dir.filePath(QStringLiteral("blocker"))), 10);
}

TEST(DiagnosticsLogPath, FollowsTheStateFolder)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    struct Case {
        QByteArray variable;
        QString path;
    };
    for (const Case& c : {Case{"/srv/state", QStringLiteral("/srv/state/Tunewisp/Tunewisp.log")},
                          Case{"relative/state", QDir::homePath() + QStringLiteral("/.local/state/Tunewisp/Tunewisp.log")},
                          Case{"", QDir::homePath() + QStringLiteral("/.local/state/Tunewisp/Tunewisp.log")}}) {
        // The variable is read at each call, not once per process. A relative path is ignored, as
        // the XDG rules ask, and gives the same default as an empty value.
        qputenv("XDG_STATE_HOME", c.variable);
        EXPECT_EQ(defaultLogPath(), c.path) << c.variable.toStdString();
    }
    qputenv("XDG_STATE_HOME", saved);
}
