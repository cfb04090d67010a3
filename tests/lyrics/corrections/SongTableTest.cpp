// The per-song tables on disk: offsets and lyrics choices read back, broken files kept aside,
// the least recently used songs dropped beyond the cap.
#include "LyricsChoices.h"
#include "SongOffsets.h"
#include "SongTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The track id is built from the title, so two spellings of one song get different ids; a lookup
// that still finds the entry cannot rest on the id.
TrackInfo song(const QString& title, double seconds = 200, const QString& artist = QStringLiteral("Artist"))
{
    return {QStringLiteral("spotify:track:") + title, title, artist, QStringLiteral("Album"), seconds, {}};
}

TrackKey key(const char* title) { return {QString::fromLatin1(title), QStringLiteral("artist"), 200}; }

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The warnings logged while it lives.
class LoggedWarnings {
public:
    // The list is static because Qt takes a plain function as handler, which has no object to
    // write to. Clearing it here gives each instance a fresh list, so two must not live at once:
    // the second would empty the list of the first.
    LoggedWarnings() { s_lines.clear(), m_previous = qInstallMessageHandler(&LoggedWarnings::handle); }
    // Restoring the earlier handler matters because it is global to the process and this one would
    // otherwise swallow messages from later tests.
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

class SongTables : public testing::Test {
protected:
    // The folder is not created here, so unless a test makes it, a table saving its first change
    // has to. The temporary root goes away with the fixture, which keeps tests apart.
    QString path(const char* name) const { return m_root.filePath(QStringLiteral("data/Tunewisp/") + QLatin1String(name)); }
    QTemporaryDir m_root;
};

} // namespace

TEST_F(SongTables, OffsetsReadBackAfterARestart)
{
    {
        SongOffsets offsets(path("offsets.json"));
        offsets.setOffset(song("One"), 0.1 + 0.2);
        offsets.setOffset(song("Two"), -1.25);
        offsets.setOffset(song("Three"), 0.5);
        offsets.setOffset(song("Three"), 0); // forgotten
        offsets.setOffset(song(""), 2);      // no key: not kept
        // Writes may still be under way when setOffset returns, so the test waits before another
        // table reads the file.
        offsets.waitForWrites();
    }
    SongOffsets offsets(path("offsets.json"));
    // 0.1 + 0.2 is 0.30000000000000004 as a double; equality with 0.3 holds only because the value
    // is rounded to milliseconds.
    EXPECT_EQ(offsets.offset(song("One")), 0.3) << "kept to whole milliseconds";
    EXPECT_EQ(offsets.offset(song("Two")), -1.25);
    EXPECT_EQ(offsets.offset(song("Three")), 0);
    // 200.6 rounds to 201 and 199.4 to 199, each one second from the stored 200, and both still
    // match; 203 is too far off.
    EXPECT_EQ(offsets.offset(song("One - Remastered", 200.6)), 0.3) << "the same song from another player";
    EXPECT_EQ(offsets.offset(song("One", 199.4)), 0.3) << "a length rounded the other way";
    EXPECT_EQ(offsets.offset(song("One", 203)), 0) << "another version";
    EXPECT_EQ(offsets.offset(song("One", 200, QStringLiteral("Someone Else"))), 0);

    const QJsonArray songs = QJsonDocument::fromJson(contents(path("offsets.json"))).object().value("songs").toArray();
    // The song set back to 0 and the one with an empty title leave no entry, so two of the four
    // remain.
    ASSERT_EQ(songs.size(), 2);
    const QJsonObject first = songs[0].toObject();
    EXPECT_EQ(first.value("title").toString(), QStringLiteral("one"));
    EXPECT_EQ(first.value("artist").toString(), QStringLiteral("artist"));
    EXPECT_EQ(first.value("seconds").toDouble(), 200);
    EXPECT_EQ(first.value("offset").toDouble(), 0.3);
    EXPECT_TRUE(QDateTime::fromString(first.value("used").toString(), Qt::ISODateWithMs).isValid());
}

TEST_F(SongTables, ChoicesReadBackAfterARestart)
{
    // A lone 0xE9 byte is not valid UTF-8 and would be lost in a plain conversion to a JSON
    // string, and a percent sign left bare would be ambiguous under percent-encoding. The name has
    // to come back byte for byte.
    const QByteArray oddName = "/music/caf\xe9 \x25 [live].lrc"; // Latin-1, not UTF-8, and a percent sign
    {
        LyricsChoices choices(path("choices.json"));
        // Integer division makes this 4503599627370496, or 2^52, a large id that a double still
        // holds exactly.
        choices.choose(song("Record"), LyricsChoice::record(9007199254740993LL / 2));
        choices.choose(song("File"), LyricsChoice::file(oddName));
        choices.choose(song("None"), LyricsChoice::noLyrics());
        choices.choose(song("Gone"), LyricsChoice::record(1));
        choices.forget(song("Gone"));
        choices.waitForWrites();
    }
    LyricsChoices choices(path("choices.json"));
    EXPECT_EQ(choices.choice(song("Record")), LyricsChoice::record(9007199254740993LL / 2));
    EXPECT_EQ(choices.choice(song("File")), LyricsChoice::file(oddName));
    EXPECT_EQ(choices.choice(song("None")), LyricsChoice::noLyrics());
    EXPECT_EQ(choices.choice(song("Gone")), std::nullopt);
    EXPECT_EQ(choices.choice(song("Other")), std::nullopt);
}

TEST_F(SongTables, ABrokenFileIsKeptAsideAndANewOneStarted)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray good = R"({"songs":[{"title":"one","artist":"artist","seconds":200,"used":"2025-01-01T00:00:00.000Z","offset":0.5}]})";
    const Case cases[] = {
        {"not JSON", "{\"songs\": [ {\"title\": "},
        {"a list", "[1, 2]"},
        {"no songs", "{}"},
        {"a song without its value", R"({"songs":[{"title":"one","artist":"artist","seconds":200,"used":"2025-01-01T00:00:00.000Z"}]})"},
        {"a song with a broken stamp", R"({"songs":[{"title":"one","artist":"artist","seconds":200,"used":"yesterday","offset":0.5}]})"},
        {"seconds that are no whole number", R"({"songs":[{"title":"one","artist":"artist","seconds":2.5,"used":"2025-01-01T00:00:00.000Z","offset":0.5}]})"},
    };
    for (const Case& c : cases) {
        QDir(path("")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(path("")));
        ASSERT_TRUE(write(path("offsets.json"), c.bytes));
        // With this name taken, the broken file has to move to the next free one, .broken.2, and
        // leave the earlier copy untouched.
        ASSERT_TRUE(write(path("offsets.json.broken"), "an earlier broken file"));

        // The handler goes in before the table exists, so a warning during loading is caught as
        // well.
        const LoggedWarnings warnings;
        SongOffsets offsets(path("offsets.json"));
        EXPECT_EQ(offsets.offset(song("One")), 0) << c.name;
        EXPECT_EQ(contents(path("offsets.json.broken")), QByteArray("an earlier broken file")) << c.name;
        EXPECT_EQ(contents(path("offsets.json.broken.2")), c.bytes) << c.name;
        ASSERT_EQ(warnings.lines().size(), 1) << c.name;
        EXPECT_TRUE(warnings.lines()[0].contains(QStringLiteral("offsets.json.broken.2"))) << warnings.lines()[0].toStdString();

        offsets.setOffset(song("Two"), 1);
        offsets.waitForWrites();
        EXPECT_EQ(SongOffsets(path("offsets.json")).offset(song("Two")), 1) << c.name << ": the program goes on";
    }

    // The same file whole reads, and is not moved.
    ASSERT_TRUE(write(path("offsets.json"), good));
    EXPECT_EQ(SongOffsets(path("offsets.json")).offset(song("One")), 0.5);
    // The last case left .broken and .broken.2 behind, so a wrongly moved file would show up as
    // .broken.3.
    EXPECT_FALSE(QFile::exists(path("offsets.json.broken.3")));
}

TEST_F(SongTables, AFileThatCannotBeReadIsNeverOverwritten)
{
    // A folder where the file should be cannot be read: it is left alone.
    ASSERT_TRUE(QDir().mkpath(path("offsets.json")));
    SongTable table(path("offsets.json"), QStringLiteral("offset"));
    // A table that could not read its file turns saving off, because writing could destroy data it
    // never saw. Changes live in memory alone.
    EXPECT_FALSE(table.savesChanges());
    table.setValue(key("one"), 1.0);
    table.waitForWrites();
    EXPECT_TRUE(QFileInfo(path("offsets.json")).isDir()) << "left as it is";
    EXPECT_EQ(table.value(key("one")), QJsonValue(1.0)) << "the change holds for this run";
}

TEST_F(SongTables, TheLeastRecentlyUsedSongsGoBeyondTheCap)
{
    const QDateTime start = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00.000Z"), Qt::ISODateWithMs);
    // Fixed times in place of the clock make the order of use certain, even for calls that run
    // within one millisecond.
    const auto at = [&start](int minutes) { return start.addSecs(60 * minutes); };
    {
        SongTable table(path("offsets.json"), QStringLiteral("offset"), 3);
        table.setValue(key("a"), 1.0, at(0));
        table.setValue(key("b"), 2.0, at(1));
        table.setValue(key("c"), 3.0, at(2));
        EXPECT_TRUE(table.value(key("a"), at(3))) << "a is used again";
        // Last uses are now a 3, b 1 and c 2, so the fourth song pushes out b.
        table.setValue(key("d"), 4.0, at(4));
        EXPECT_EQ(table.size(), 3);
        EXPECT_FALSE(table.value(key("b"), at(5))) << "b was used longest ago";
        table.setValue(key("c"), 3.5, at(6)); // a change is a use
        // Before this, a was used at 3, d at 4 and c at 6, so a goes, and d, c and e are written.
        table.setValue(key("e"), 5.0, at(7));
        EXPECT_FALSE(table.value(key("a"), at(8)));
        table.waitForWrites();
    }
    // A file with more songs than the cap keeps the most recently used.
    SongTable smaller(path("offsets.json"), QStringLiteral("offset"), 2);
    EXPECT_EQ(smaller.size(), 2);
    EXPECT_FALSE(smaller.value(key("d")));
    EXPECT_EQ(smaller.value(key("c")), QJsonValue(3.5));
    EXPECT_EQ(smaller.value(key("e")), QJsonValue(5.0));
}

TEST_F(SongTables, ReadingWritesNothingAndTheNewStampGoesWithTheNextChange)
{
    const QDateTime start = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00.000Z"), Qt::ISODateWithMs);
    SongTable table(path("offsets.json"), QStringLiteral("offset"));
    table.setValue(key("a"), 1.0, start);
    table.waitForWrites();
    const auto storedStamps = [this] {
        QStringList stamps;
        for (const QJsonValue song : QJsonDocument::fromJson(contents(path("offsets.json"))).object().value("songs").toArray())
            stamps.append(song.toObject().value("used").toString());
        return stamps;
    };
    const QByteArray before = contents(path("offsets.json"));
    // The read moves the stamp of a to 3 January in memory only; the file gets it with the write
    // that adds b.
    table.value(key("a"), start.addDays(2));
    table.waitForWrites();
    EXPECT_EQ(contents(path("offsets.json")), before);
    table.setValue(key("b"), 2.0, start.addDays(3));
    table.waitForWrites();
    EXPECT_EQ(storedStamps(), (QStringList{QStringLiteral("2025-01-03T00:00:00.000Z"), QStringLiteral("2025-01-04T00:00:00.000Z")}));
}
