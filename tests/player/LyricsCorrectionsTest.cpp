// Choosing other lyrics and saving them, as the chooser window and the save dialog do it: a real
// model with the real lyrics loader, the stores in files and a scripted lyrics service on 127.0.0.1.
#include "CorrectionsFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace CorrectionsFixture;

// A song the service has only plain lyrics for.
LyricsRecord wordsOnly()
{
    // syncedLyrics stays unset, so only plain lyrics can come of this record. Its text has a blank
    // line between two sung ones, which a sheet for syncing is expected to drop.
    LyricsRecord r;
    r.id = 9;
    r.trackName = QStringLiteral("Words Only");
    r.artistName = QStringLiteral("Take That");
    r.duration = 180;
    r.plainLyrics = QStringLiteral("First words\n\nMore words\n");
    return r;
}

// The lines of a sheet as their texts.
QStringList texts(const TapSync& sheet)
{
    QStringList lines;
    for (const TapSync::Line& line : sheet.lines())
        lines.append(line.line.text);
    return lines;
}

// Each test gets a new fixture, so the folder starts empty and the request counts at zero. Within
// a test, several OverlayRun objects on the same root stand for restarts: they share files and
// server but nothing in memory.
class LyricsCorrectionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The automatic lookup finds the wrong lyrics; the chooser's free-text search lists others.
        server.setHandler([](const Request& request) -> Response {
            // Has to come before the path checks: further down, a search for this song would be
            // answered with a record of "Shine".
            if (request.query.queryItemValue(QStringLiteral("track_name")) == u"Words Only")
                return request.path == u"/api/get" ? Response{200, encodeRecord(wordsOnly())} : Response{200, "[]"};
            // The q parameter tells the chooser's free-text search from the automatic one. "Shine"
            // gets 404 from the exact lookup below, so its automatic lyrics come from the search
            // without q, which knows only the wrong record.
            if (request.path == u"/api/search")
                return {200, json(request.query.hasQueryItem(QStringLiteral("q")) ? QList<LyricsRecord>{other, right} : QList<LyricsRecord>{wrong})};
            if (request.path == u"/api/get/2")
                return {200, encodeRecord(right)};
            return {404, "{}"};
        });
    }

    // Counts over all runs of the test, since the server outlives them. The path must match whole:
    // a request to /api/get/2 does not count for /api/get.
    qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(), [&path](const Request& r) { return r.path == path; });
    }

    // Declared before folders, whose initializer takes its path from here.
    QTemporaryDir root;
    LocalHttpServer server;
    const QStringList folders{root.filePath(QStringLiteral("lyrics"))};
    const TrackInfo shine{QStringLiteral("spotify:track:shine"), QStringLiteral("Shine"), QStringLiteral("Take That"),
                          QStringLiteral("Beautiful World"), 200, {}};
    const TrackInfo words{QStringLiteral("spotify:track:words"), QStringLiteral("Words Only"), QStringLiteral("Take That"),
                          QStringLiteral("Beautiful World"), 180, {}};
};

} // namespace

// Three runs on one root: the first makes the choice, the second finds it with the cache in place,
// the third with the cache deleted. Each block's end destroys its run, whose destructor waits for
// pending writes, so the next run reads complete files.
TEST_F(LyricsCorrectionsTest, ChosenLyricsShowAtOnceAndHoldAfterARestart)
{
    {
        OverlayRun run(root, server.baseUrl(), folders);
        EXPECT_FALSE(run.corrections.canChoose()) << "no track";
        run.play(shine);
        ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
        EXPECT_TRUE(run.corrections.canChoose());
        EXPECT_EQ(run.corrections.chosen(), std::nullopt);

        EXPECT_EQ(run.corrections.defaultQuery(), QStringLiteral("Take That Shine"));
        // Overwritten by each call of the callback, so it holds the latest answer. An answer may
        // arrive before the search is finished, hence the wait for the finished flag and not just
        // for a value.
        std::optional<LyricsCandidates::Answer> answer;
        run.corrections.find(QStringLiteral("take that shine"), nullptr, [&answer](const LyricsCandidates::Answer& a) { answer = a; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer && answer->finished; }, 30000));
        ASSERT_EQ(answer->candidates.size(), 2);
        // The server lists the other record first and the right one second, so index 1 is the
        // record with id 2. This is a reference into answer, which must stay unchanged until use()
        // has returned.
        const LyricsCandidate& pick = answer->candidates[1];
        EXPECT_EQ(pick.preview.value(0), QStringLiteral("The right lyrics"));

        run.corrections.use(pick);
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        EXPECT_EQ(run.corrections.chosen(), LyricsChoice::record(2));
        EXPECT_EQ(requestsTo(QStringLiteral("/api/get/2")), 0) << "the search's record is kept";
    }
    {
        // Another player plays the same song, spelled its own way.
        OverlayRun run(root, server.baseUrl(), folders);
        // Id, title, album and length all differ from the track the choice was made for (200.4 s
        // against 200 s), so the choice has to be found by the song and not by the player's id.
        run.play({QStringLiteral("/org/mpris/MediaPlayer2/Track/7"), QStringLiteral("Shine - 2006 Remaster"), QStringLiteral("Take That"),
                  {}, 200.4, {}});
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        EXPECT_EQ(requestsTo(QStringLiteral("/api/get/2")), 0) << "from the disk cache";
    }
    // Done between two runs: the last one waited for its cache writes before it ended, so nothing
    // puts the folder back. What remains is the choice with its record id, and the lyrics must be
    // fetched by it.
    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("cache"))).removeRecursively());
    {
        OverlayRun run(root, server.baseUrl(), folders);
        run.play(shine);
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        EXPECT_EQ(requestsTo(QStringLiteral("/api/get/2")), 1) << "fetched again by its id";

        // Having no lyrics is a choice as well and replaces the record chosen before. automatic()
        // then removes the choice altogether, so the lookup finds the wrong lyrics again and
        // chosen() is empty.
        run.corrections.noLyrics();
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics() == LyricsState::notFound(); }, 30000));
        run.corrections.automatic();
        ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
        EXPECT_EQ(run.corrections.chosen(), std::nullopt);
    }
}

TEST_F(LyricsCorrectionsTest, SavedLyricsCarryTheSongsOffsetAndAreReadNextTime)
{
    OverlayRun run(root, server.baseUrl(), folders);
    EXPECT_FALSE(run.corrections.canSave()) << "no track";
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    // Two steps of 0.1 s give the song an offset of 0.2 s, which the file must later carry as +200
    // milliseconds.
    run.model.offsets().nudgeSong(0.1);
    run.model.offsets().nudgeSong(0.1);
    const LyricLines shown = run.model.lyrics().lines;
    const int lineBefore = run.model.expectedLine();
    // A positive offset shows lines earlier: the first line starts at 10.00 in the lyrics and at
    // 10.00 - 0.2 = 9.8 s on screen. After saving, the line itself must start there.
    const double firstStartOnScreen = shown[0].start - run.model.offsets().song();

    ASSERT_TRUE(run.corrections.canSave());
    const std::optional<QByteArray> path = run.corrections.defaultSavePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(QFile::decodeName(*path), folders[0] + QStringLiteral("/Take That - Shine.lrc"));
    // How far the song is into the current line. Saving moves the offset out of the position and
    // into the lines, so both numbers may change, but their difference must not, or the highlight
    // would jump.
    const double sungBefore = run.model.lyricsPosition(run.clock.at) - shown[lineBefore].start;
    // False means an existing file is not replaced; a default Outcome is success.
    ASSERT_EQ(run.corrections.save(*path, false), LrcSave::Outcome{});
    // At once, not when the file has been read again: nothing moves on screen.
    EXPECT_EQ(run.model.lyrics().source, LyricsState::Source::file);
    EXPECT_DOUBLE_EQ(run.model.lyrics().lines[0].start, firstStartOnScreen);
    EXPECT_EQ(run.model.expectedLine(), lineBefore);
    // Compared with a tolerance, because the offset is now subtracted on the other side and the
    // rounding can differ.
    EXPECT_NEAR(run.model.lyricsPosition(run.clock.at) - run.model.lyrics().lines[lineBefore].start, sungBefore, 1e-9);

    QFile file(QFile::decodeName(*path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stamps stay as they were and only the header holds the offset, so a reader has to apply
    // it: 10.00 with +200 gives 9.8 again. The length of 200 s is written as 03:20.
    EXPECT_EQ(file.readAll().toStdString(), "[ti:Shine]\n[ar:Take That]\n[al:Beautiful World]\n[length:03:20]\n[offset:+200]\n"
                                            "[00:10.00]The wrong lyrics\n[00:20.00]Still wrong\n");

    EXPECT_EQ(run.model.offsets().song(), 0) << "the file carries it now";
    EXPECT_EQ(run.corrections.chosen(), LyricsChoice::file(*path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics().source == LyricsState::Source::file; }, 30000));
    EXPECT_DOUBLE_EQ(run.model.lyrics().lines[0].start, firstStartOnScreen) << "shown as before";
    EXPECT_EQ(run.model.expectedLine(), lineBefore);

    EXPECT_EQ(run.corrections.save(*path, false).kind, LrcSave::Outcome::Kind::exists) << "never replaced unasked";
}

TEST_F(LyricsCorrectionsTest, AChoiceThatCannotBeKeptIsSaidOnceInThePanel)
{
    // The data folder's name is taken by a file: nothing can be written there, even by root.
    QTemporaryDir blocked;
    QFile taken(blocked.filePath(QStringLiteral("data")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // Only the stores and the cache lie under the blocked root; the lyrics folders are still the
    // fixture's.
    OverlayRun run(blocked, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    QStringList notices;
    // Notices are collected as they appear, because the model holds one at a time and the one
    // looked for could be gone when the test gets to check.
    QObject::connect(&run.model, &PlayerModel::noticeChanged, &run.model, [&] {
        if (!run.model.notice().isEmpty())
            notices << run.model.notice();
    });
    run.corrections.noLyrics();
    // The write's failure is reported some time after noLyrics() has returned, so the test waits
    // for the text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.filter(QStringLiteral("could not be kept")).isEmpty(); }, 30000));
    EXPECT_TRUE(notices.constLast().contains(QStringLiteral("until Tunewisp quits"))) << notices.constLast().toStdString();
    run.corrections.automatic();
    // Changing the choice again calls for another write to the same blocked place. waitForWrites()
    // lets it end and processEvents() delivers what it queued; without both, the count below could
    // be taken before a second notice had its chance.
    run.choices.waitForWrites();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.filter(QStringLiteral("could not be kept")).size(), 1) << "once, not at every change";
}

// The lines to sync come from the synced lyrics shown, else the song's own text file, else the
// plain lyrics; nothing to sync without a track or any of those.
TEST_F(LyricsCorrectionsTest, TheLinesToSyncAreTheSongsLyricsOrItsTextFile)
{
    OverlayRun run(root, server.baseUrl(), folders);
    EXPECT_FALSE(run.corrections.canSync()) << "no track";
    EXPECT_EQ(run.corrections.syncSheet(), std::nullopt);

    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    ASSERT_TRUE(run.corrections.canSync());
    // The sheet starts with the times of the lyrics shown, so both lines count as timed before
    // anything is stamped.
    const std::optional<TapSync> timedAgain = run.corrections.syncSheet();
    ASSERT_TRUE(timedAgain);
    EXPECT_EQ(texts(*timedAgain), (QStringList{"The wrong lyrics", "Still wrong"}));
    EXPECT_EQ(timedAgain->timedCount(), 2) << "synced lyrics are timed again";

    run.play(words);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics().kind == LyricsState::Kind::plain; }, 30000));
    EXPECT_TRUE(run.corrections.canSync());
    EXPECT_EQ(texts(*run.corrections.syncSheet()), (QStringList{"First words", "More words"})) << "plain lyrics, blank lines left out";

    // The fixture only names the lyrics folder, so it has to be made before a file can be opened
    // in it.
    ASSERT_TRUE(QDir().mkpath(folders[0]));
    QFile text(folders[0] + QStringLiteral("/Take That - Words Only.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("My own words\nas I hear them\n");
    text.close();
    // The song is not played again after the file was written, so syncSheet() must look for it at
    // the time of the call. The text has no times, so the sheet starts with none, unlike one made
    // from synced lyrics.
    EXPECT_EQ(texts(*run.corrections.syncSheet()), (QStringList{"My own words", "as I hear them"})) << "the user's own file first";
    EXPECT_EQ(run.corrections.syncSheet()->timedCount(), 0);

    const TrackInfo unknown{QStringLiteral("spotify:track:none"), QStringLiteral("Nobody Knows"), QStringLiteral("Take That"), {}, 100, {}};
    run.play(unknown);
    // An automatic search for this song would be answered with the record of "Shine", 200 s long.
    // Reaching notFound shows that such a record is not accepted for a song with another title and
    // a length of 100 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics().kind == LyricsState::Kind::notFound; }, 30000));
    EXPECT_FALSE(run.corrections.canSync());
    QFile own(folders[0] + QStringLiteral("/Take That - Nobody Knows.txt"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("Found\n");
    own.close();
    // The model still shows notFound here; the file alone turns the answer from false to true.
    EXPECT_TRUE(run.corrections.canSync()) << "a text file of its own is enough";
}

// Lines synced by hand are saved as save() saves: for the song playing, at once on screen; for a
// song that has stopped playing, as its chosen lyrics with its own offset in the file.
TEST_F(LyricsCorrectionsTest, LinesSyncedByHandAreSavedForTheirSongPlayingOrNot)
{
    OverlayRun run(root, server.baseUrl(), folders);
    run.play(words);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics().kind == LyricsState::Kind::plain; }, 30000));
    TapSync sheet = *run.corrections.syncSheet();
    // The second argument is taken off the first: 10.15 - 0.15 puts the line at 10.00, and the
    // next one lands on 14.00, as the saved file shows further down. Each stamp goes to the next
    // line of the sheet.
    sheet.stamp(10.15, 0.15);
    sheet.stamp(14.15, 0.15);

    const std::optional<QByteArray> path = run.corrections.defaultSavePath(words);
    ASSERT_TRUE(path);
    EXPECT_EQ(QFile::decodeName(*path), folders[0] + QStringLiteral("/Take That - Words Only.lrc"));
    // The failed save must leave no file behind, otherwise the next one, to the same path and
    // without replacing, would end with exists.
    EXPECT_EQ(run.corrections.saveSynced(words, {}, 0, *path, false).kind, LrcSave::Outcome::Kind::failed) << "nothing timed";
    ASSERT_EQ(run.corrections.saveSynced(words, sheet.timedLines(), 0, *path, false), LrcSave::Outcome{});
    EXPECT_EQ(run.model.lyrics().source, LyricsState::Source::file) << "shown at once";
    EXPECT_EQ(run.firstLine(), QStringLiteral("First words"));
    EXPECT_EQ(run.corrections.chosen(), LyricsChoice::file(*path));

    // Synced while it played with its own offset, saved once another song plays.
    run.model.offsets().nudgeSong(0.1);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    const LyricLines shineShown = run.model.lyrics().lines;
    // Lies outside the lyrics folder, so a lookup by file name there would not find it. Only the
    // stored choice can lead to it when the song plays again.
    const QByteArray second = QFile::encodeName(root.filePath(QStringLiteral("again.lrc")));
    // The offset is passed in, since the model's current offset is now that of another song.
    ASSERT_EQ(run.corrections.saveSynced(words, sheet.timedLines(), 0.1, second, false), LrcSave::Outcome{});
    EXPECT_EQ(run.model.lyrics().lines, shineShown) << "the song playing shows what it did";
    QFile file(QFile::decodeName(second));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "[ti:Words Only]\n[ar:Take That]\n[al:Beautiful World]\n[length:03:00]\n[offset:+100]\n"
                                            "[00:10.00]First words\n[00:14.00]More words\n");
    // If the store kept its 0.1 s too, the offset would count twice and the first line would show
    // at 9.8 s instead of 9.9 s.
    EXPECT_EQ(run.offsets.offset(words), 0) << "the file carries it now";
    run.play(words);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.model.lyrics().source == LyricsState::Source::file; }, 30000));
    // 10.00 less the header's 0.1 s. The file saved first has no such offset and would start at
    // 10.00, so 9.9 also shows that the second file has become the chosen one.
    EXPECT_DOUBLE_EQ(run.model.lyrics().lines[0].start, 9.9) << "the file's lines with its offset";
    EXPECT_EQ(run.model.offsets().song(), 0);
}
