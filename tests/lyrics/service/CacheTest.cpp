/*
 * Covers the rules for cached lyrics and the two caches that hold them. The rules turn a track id
 * into a file name and decide from a record's content and age whether it still serves. The memory
 * cache holds a limited number of states and drops the one stored longest ago. The disk cache
 * keeps one JSON file per track id and takes a record's age from the file's modification time. Its
 * writes may finish after write returns, so the tests call waitForWrites before they look at the
 * folder.
 */
#include "CacheRules.h"
#include "LyricsDiskCache.h"
#include "LyricsMemoryCache.h"
#include "ServiceTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Ages passed to cacheIsValid are in seconds, so the three-day limit is 72 * 3600 = 259,200.
constexpr double hour = 3600;

struct FileNameCase {
    const char* name;
    QString id;
    QString expected;
};

class CacheFileName : public ::testing::TestWithParam<FileNameCase> {};

} // namespace

TEST_P(CacheFileName, KeepsSafeAsciiAndReplacesTheRest)
{
    EXPECT_EQ(cacheFileName(GetParam().id), GetParam().expected);
}

// Each code point outside the kept set becomes one underscore, so the emoji, two UTF-16 units
// long, gives "a_b" and not "a__b". The cut to 200 characters comes before the extension: 250
// letters end as 205 characters with ".json". Dots stay but slashes do not, so "../.." becomes a
// single file name rather than a path.
INSTANTIATE_TEST_SUITE_P(
    Ids, CacheFileName,
    ::testing::Values(FileNameCase{"spotifyUri", "spotify:track:abc123", "spotify_track_abc123.json"},
                      FileNameCase{"mprisPath", "/org/mpris/MediaPlayer2/Track/7", "_org_mpris_MediaPlayer2_Track_7.json"},
                      FileNameCase{"dotsStay", "../..", ".._...json"},
                      FileNameCase{"accent", QString::fromUtf16(u"café"), "caf_.json"},
                      FileNameCase{"emojiIsOneScalar", QString::fromUtf16(u"a🎵b"), "a_b.json"},
                      FileNameCase{"longIdCut", QString(250, u'x'), QString(200, u'x') + ".json"},
                      FileNameCase{"empty", "", ".json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CacheIsValid, TimedRecordsLastButAreRecheckedWithoutChecked)
{
    const TrackInfo track = ServiceTest::track();
    const LyricsRecord synced = ServiceTest::syncedRecord();
    // Ten years old and still valid: age does not count for a timed record.
    EXPECT_TRUE(cacheIsValid(synced, track, 10 * 365 * 24 * hour));

    LyricsRecord otherSong = synced;
    otherSong.trackName = QStringLiteral("Together Forever");
    // Age 0 rules out expiry, so only the different title can reject the record.
    EXPECT_FALSE(cacheIsValid(otherSong, track, 0));
    otherSong.checked = 1;
    EXPECT_TRUE(cacheIsValid(otherSong, track, 0)) << "a checked record is trusted";

    LyricsRecord otherArtist = synced;
    otherArtist.artistName = QStringLiteral("Bananarama");
    EXPECT_FALSE(cacheIsValid(otherArtist, track, 0));

    // An absent title or artist is not a mismatch; only a name that is present and different
    // rejects.
    LyricsRecord anonymous = synced;
    anonymous.trackName.reset();
    anonymous.artistName.reset();
    EXPECT_TRUE(cacheIsValid(anonymous, track, 0));
}

TEST(CacheIsValid, UntimedRecordsExpireAfterThreeDaysUnlessInstrumental)
{
    const TrackInfo track = ServiceTest::track();
    EXPECT_TRUE(cacheIsValid(ServiceTest::plainRecord(), track, 71 * hour));
    EXPECT_FALSE(cacheIsValid(ServiceTest::plainRecord(), track, 73 * hour));
    // The limit itself already counts as expired: 71 hours pass, exactly 72 do not.
    EXPECT_FALSE(cacheIsValid(ServiceTest::plainRecord(), track, 72 * hour));
    EXPECT_TRUE(cacheIsValid(ServiceTest::plainRecord(), track, -hour)) << "a time in the future";
    EXPECT_TRUE(cacheIsValid(ServiceTest::instrumentalRecord(), track, 1000 * 24 * hour));
    // A record with no lyrics at all expires like a plain one.
    EXPECT_FALSE(cacheIsValid(LyricsRecord(), track, 73 * hour));
    LyricsRecord otherTitlePlain = ServiceTest::plainRecord();
    otherTitlePlain.trackName = QStringLiteral("Together Forever");
    EXPECT_TRUE(cacheIsValid(otherTitlePlain, track, hour)) << "only timed records are re-checked";
}

TEST(LyricsMemoryCache, EvictsTheOldestStoredEvenWhenJustRead)
{
    // The cache holds 200 entries, and the loop fills it with "0" to "199". Storing "1" again
    // makes it the youngest and leaves "0" the oldest, so "200" pushes out "0". The next oldest is
    // then "2", which "201" pushes out, while "1" survives.
    LyricsMemoryCache cache;
    for (int i = 0; i < 200; ++i)
        cache.remember(QString::number(i), LyricsState::notFound());
    cache.remember(QStringLiteral("1"), LyricsState::plain()); // stored again: now the youngest
    // This read would save "0" if the cache dropped the least recently used entry; here only
    // storing counts.
    EXPECT_TRUE(cache.find(QStringLiteral("0")));
    cache.remember(QStringLiteral("200"), LyricsState::instrumental());
    EXPECT_EQ(cache.size(), 200);
    EXPECT_FALSE(cache.find(QStringLiteral("0")));
    EXPECT_EQ(cache.find(QStringLiteral("1")), LyricsState::plain());
    cache.remember(QStringLiteral("201"), LyricsState::notFound());
    EXPECT_FALSE(cache.find(QStringLiteral("2")));
    EXPECT_TRUE(cache.find(QStringLiteral("1")));
}

namespace {

// Gives each test its own temporary directory, which is removed with the fixture. The cache folder
// inside it does not exist at first, so a test can see who creates it.
class DiskCacheTest : public ::testing::Test {
protected:
    QString folder() const { return m_root.filePath(QStringLiteral("Tunewisp/lyrics")); }
    QString fileOf(const QString& id) const { return QDir(folder()).filePath(cacheFileName(id)); }

    // A failed ASSERT in a helper returns from the helper only; the test goes on, with the failure
    // recorded.
    void writeAged(const QString& id, const QByteArray& content, double ageHours)
    {
        QDir().mkpath(folder());
        QFile file(fileOf(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush(); // or closing would write the data, and stamp the file anew
        // The age goes into the modification time, so a test can have a file 73 hours old without
        // waiting. Fractions of a second are cut off.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-qint64(ageHours * hour)), QFileDevice::FileModificationTime));
    }

    // count files, the i-th modified i minutes after a day ago.
    void fillWithOldFiles(int count)
    {
        QDir().mkpath(folder());
        const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-1);
        for (int i = 0; i < count; ++i) {
            // The files stay empty, since trimming is judged here by count and time alone. A
            // second call uses the same names again, so it adds only the files that are gone.
            QFile file(QDir(folder()).filePath(QStringLiteral("old%1.json").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.setFileTime(dayAgo.addSecs(60 * i), QFileDevice::FileModificationTime));
        }
    }

    // Hidden files are counted too, so a leftover temporary file with a leading dot would show.
    qsizetype entries() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(); }

    QTemporaryDir m_root;
};

} // namespace

TEST_F(DiskCacheTest, WritesTheRecordAsJsonAndReadsItBack)
{
    const TrackInfo track = ServiceTest::track(QStringLiteral("spotify:track:abc123"));
    LyricsDiskCache cache(folder());
    EXPECT_FALSE(cache.read(track)) << "nothing there yet";
    EXPECT_FALSE(QDir(folder()).exists()) << "the folder is made by the first write";
    cache.write(track.id, ServiceTest::syncedRecord());
    cache.waitForWrites();

    QFile file(QDir(folder()).filePath(QStringLiteral("spotify_track_abc123.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Decoding the file directly proves what is on disk; the read through the cache on the next
    // line could not show that by itself.
    EXPECT_EQ(decodeRecord(file.readAll()), ServiceTest::syncedRecord());
    EXPECT_EQ(cache.read(track), ServiceTest::syncedRecord());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left behind";
}

TEST_F(DiskCacheTest, UntimedFilesExpireByTheirAge)
{
    const TrackInfo fresh = ServiceTest::track(QStringLiteral("fresh"));
    const TrackInfo stale = ServiceTest::track(QStringLiteral("stale"));
    const TrackInfo ancientInstrumental = ServiceTest::track(QStringLiteral("instrumental"));
    writeAged(fresh.id, ServiceTest::json(ServiceTest::plainRecord()), 71);
    writeAged(stale.id, ServiceTest::json(ServiceTest::plainRecord()), 73);
    // 24,000 hours are 1000 days, far past the limit that the 73-hour plain file already misses.
    writeAged(ancientInstrumental.id, ServiceTest::json(ServiceTest::instrumentalRecord()), 24 * 1000);
    LyricsDiskCache cache(folder());
    EXPECT_EQ(cache.read(fresh), ServiceTest::plainRecord());
    EXPECT_FALSE(cache.read(stale));
    EXPECT_EQ(cache.read(ancientInstrumental), ServiceTest::instrumentalRecord());
    EXPECT_TRUE(QFile::exists(fileOf(stale.id))) << "an expired file stays until it is replaced";
}

TEST_F(DiskCacheTest, UnreadableOrForeignFilesMiss)
{
    const TrackInfo garbage = ServiceTest::track(QStringLiteral("garbage"));
    const TrackInfo otherSong = ServiceTest::track(QStringLiteral("other"));
    // The JSON is cut short and also holds a number where the title belongs. The read has to end
    // as a miss.
    writeAged(garbage.id, "{\"trackName\": 5", 0);
    LyricsRecord foreign = ServiceTest::syncedRecord();
    foreign.trackName = QStringLiteral("Together Forever");
    // Written with age 0, so the title alone turns it away. This is how a file that holds another
    // song's record is noticed.
    writeAged(otherSong.id, ServiceTest::json(foreign), 0);
    LyricsDiskCache cache(folder());
    EXPECT_FALSE(cache.read(garbage));
    EXPECT_FALSE(cache.read(otherSong));
}

TEST_F(DiskCacheTest, AnUnwritableFolderLosesOnlyTheCopy)
{
    // The file takes the name of the parent folder, so the cache folder cannot be created,
    // whatever rights the test runs with. The failed write has to pass quietly, and the later read
    // is a plain miss.
    QFile blocker(m_root.filePath(QStringLiteral("Tunewisp")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    blocker.close();
    LyricsDiskCache cache(folder());
    cache.write(QStringLiteral("id"), ServiceTest::syncedRecord());
    cache.waitForWrites();
    EXPECT_FALSE(cache.read(ServiceTest::track(QStringLiteral("id"))));
}

TEST_F(DiskCacheTest, TheFirstWriteTrimsAnOverfullFolderToTheNewest2000)
{
    fillWithOldFiles(3000);
    LyricsDiskCache cache(folder());
    cache.write(QStringLiteral("new"), ServiceTest::syncedRecord());
    cache.waitForWrites();
    // The 3000 old files and the new one make 3001, one over the limit, so the folder is cut to
    // 2000. That leaves the new file and the 1999 newest old ones, old1001 to old2999; old1000 is
    // the youngest to go.
    EXPECT_EQ(entries(), 2000);
    EXPECT_TRUE(QFile::exists(fileOf(QStringLiteral("new"))));
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("old1000.json"))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("old1001.json"))));

    // Of these 1500 names, old0 to old1000 were trimmed and come back, while the others are
    // overwritten. The 2000 files become 3001, and the next write makes 3002.
    fillWithOldFiles(1500); // the folder grows past 3000 again
    cache.write(QStringLiteral("newer"), ServiceTest::syncedRecord());
    cache.waitForWrites();
    EXPECT_GT(entries(), 3000) << "only the first write of a run trims";
}

TEST_F(DiskCacheTest, AFolderOf3000IsLeftAlone)
{
    fillWithOldFiles(3000);
    LyricsDiskCache cache(folder());
    // Replacing a file leaves the count at 3000, which is still within the limit; trimming starts
    // above it.
    cache.write(QStringLiteral("old7"), ServiceTest::syncedRecord()); // replaces old7.json
    cache.waitForWrites();
    EXPECT_EQ(entries(), 3000);
}

TEST_F(DiskCacheTest, AnEmptyFolderPathTurnsTheCacheOff)
{
    // Braces are needed, because parentheses around QString() would declare a function. The empty
    // path needs its own handling, since QDir takes an empty path for the current directory.
    LyricsDiskCache cache{QString()};
    cache.write(QStringLiteral("id"), ServiceTest::syncedRecord());
    cache.waitForWrites();
    EXPECT_FALSE(cache.read(ServiceTest::track(QStringLiteral("id"))));
}
