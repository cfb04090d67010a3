/*
 * Checks the two settings stores: the one kept in an INI file under XDG_CONFIG_HOME and the one in
 * memory. The file tests write or read the files as bytes beside the store, so they see what is
 * really on disk. They also cover the older .ini file, whose values are taken over once into the
 * documented .conf file and are not read again afterwards.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString configFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
}

QString documentedFile()
{
    return configFolder() + QStringLiteral("/Tunewisp.conf");
}

QString legacyFile()
{
    return configFolder() + QStringLiteral("/Tunewisp.ini");
}

void write(const QString& path, const QByteArray& text)
{
    // The folder is gone after SetUp, so it has to be made before the file can be opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT leaves only this helper, not the calling test, and needs a function that returns
    // void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts without settings files.
class SettingsFile : public ::testing::Test {
protected:
    // Deletes the folder with everything in it, so XDG_CONFIG_HOME must point to a scratch place
    // when these tests run.
    void SetUp() override { QDir(configFolder()).removeRecursively(); }
    void TearDown() override { QDir(configFolder()).removeRecursively(); }
};

} // namespace

TEST_F(SettingsFile, KeepsValuesAcrossInstancesAndTellsMissingKeys)
{
    QSettingsStore first;
    EXPECT_FALSE(first.value("syncOffset"));
    first.setValue("syncOffset", 1.5);
    first.setValue("style", "glass");

    const QSettingsStore second;
    EXPECT_EQ(second.value("syncOffset")->toDouble(), 1.5);
    EXPECT_EQ(second.value("style")->toString(), QStringLiteral("glass"));

    first.remove("style");
    // `second` was opened before the removal and still has to see it.
    EXPECT_FALSE(second.value("style"));
}

TEST_F(SettingsFile, IsTheDocumentedFileBothWays)
{
    EXPECT_EQ(QSettingsStore::filePath(), documentedFile());

    write(documentedFile(), "[General]\nplayer=mpv\nkaraoke=false\nsyncOffset=-0.25\n");
    QSettingsStore store;
    EXPECT_EQ(store.value("player"), QVariant(QStringLiteral("mpv")));
    EXPECT_EQ(store.value("karaoke")->toString(), QStringLiteral("false")) << "hand-written values arrive as text";
    EXPECT_EQ(store.value("syncOffset")->toString(), QStringLiteral("-0.25"));

    store.setValue("style", "glass");
    const QByteArray text = read(documentedFile());
    EXPECT_TRUE(text.contains("style=glass")) << text.toStdString();
    EXPECT_TRUE(text.contains("player=mpv")) << "the user's own lines stay";
    EXPECT_FALSE(QFile::exists(legacyFile()));
}

// The overlay answers a request (tunewisp --hide) once it has set the value, and may be killed
// right after: a change must be in the file when setValue or remove returns, not at some later
// turn of an event loop (none runs here).
TEST_F(SettingsFile, AChangeIsInTheFileWhenTheCallReturns)
{
    QSettingsStore store;
    store.setValue("visible", false);
    EXPECT_TRUE(read(documentedFile()).contains("visible=false")) << read(documentedFile()).toStdString();
    store.setValue("visible", true);
    EXPECT_TRUE(read(documentedFile()).contains("visible=true")) << read(documentedFile()).toStdString();
    store.remove("visible");
    EXPECT_FALSE(read(documentedFile()).contains("visible=")) << read(documentedFile()).toStdString();
}

TEST_F(SettingsFile, ReadsAnEarlierBuildsIniOnceWithoutOverwriting)
{
    // The size is quoted because of its comma; without quotes, QSettings would read it as a list.
    write(legacyFile(), "[General]\nstyle=glass\nplayer=vlc\nsize=\"{640, 120}\"\n");
    write(documentedFile(), "[General]\nplayer=mpv\n");

    QSettingsStore store;
    EXPECT_EQ(store.value("style"), QVariant(QStringLiteral("glass")));
    EXPECT_EQ(store.value("size"), QVariant(QStringLiteral("{640, 120}")));
    EXPECT_EQ(store.value("player"), QVariant(QStringLiteral("mpv"))) << "the new file's own value wins";
    EXPECT_EQ(read(legacyFile()), "[General]\nstyle=glass\nplayer=vlc\nsize=\"{640, 120}\"\n") << "the old file is left alone";

    store.remove("style");
    // The old file still contains style=glass, so a fresh store that took it over again would find
    // it here.
    EXPECT_FALSE(QSettingsStore().value("style")) << "read once: a setting removed later does not come back";
}

TEST(SettingsStore, MemoryStore)
{
    MemorySettingsStore store;
    // Asks whether there is a value at all. A stored false, as below, is a value and must not look
    // like a missing key.
    EXPECT_FALSE(store.value("karaoke"));
    store.setValue("karaoke", false);
    EXPECT_EQ(store.value("karaoke"), QVariant(false));
}
