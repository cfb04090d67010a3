// Choosing other lyrics and saving them, as the chooser window and the save dialog do it: a real
// model with the real lyrics loader, the stores in files and a scripted lyrics service on 127.0.0.1.
#include "CorrectionsFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace CorrectionsFixture;

class LyricsCorrectionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The automatic lookup finds the wrong lyrics; the chooser's free-text search lists others.
        server.setHandler([](const Request& request) -> Response {
            if (request.path == u"/api/search")
                return {200, json(request.query.hasQueryItem(QStringLiteral("q")) ? QList<LyricsRecord>{other, right} : QList<LyricsRecord>{wrong})};
            if (request.path == u"/api/get/2")
                return {200, encodeRecord(right)};
            return {404, "{}"};
        });
    }

    qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(), [&path](const Request& r) { return r.path == path; });
    }

    QTemporaryDir root;
    LocalHttpServer server;
    const QStringList folders{root.filePath(QStringLiteral("lyrics"))};
    const TrackInfo shine{QStringLiteral("spotify:track:shine"), QStringLiteral("Shine"), QStringLiteral("Take That"),
                          QStringLiteral("Beautiful World"), 200, {}};
};

} // namespace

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
        std::optional<LyricsCandidates::Answer> answer;
        run.corrections.find(QStringLiteral("take that shine"), nullptr, [&answer](const LyricsCandidates::Answer& a) { answer = a; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer && answer->finished; }, 30000));
        ASSERT_EQ(answer->candidates.size(), 2);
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
        run.play({QStringLiteral("/org/mpris/MediaPlayer2/Track/7"), QStringLiteral("Shine - 2006 Remaster"), QStringLiteral("Take That"),
                  {}, 200.4, {}});
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        EXPECT_EQ(requestsTo(QStringLiteral("/api/get/2")), 0) << "from the disk cache";
    }
    ASSERT_TRUE(QDir(root.filePath(QStringLiteral("cache"))).removeRecursively());
    {
        OverlayRun run(root, server.baseUrl(), folders);
        run.play(shine);
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        EXPECT_EQ(requestsTo(QStringLiteral("/api/get/2")), 1) << "fetched again by its id";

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
    run.model.offsets().nudgeSong(0.1);
    run.model.offsets().nudgeSong(0.1);
    const LyricLines shown = run.model.lyrics().lines;
    const int lineBefore = run.model.expectedLine();
    const double firstStartOnScreen = shown[0].start - run.model.offsets().song();

    ASSERT_TRUE(run.corrections.canSave());
    const std::optional<QByteArray> path = run.corrections.defaultSavePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(QFile::decodeName(*path), folders[0] + QStringLiteral("/Take That - Shine.lrc"));
    const double sungBefore = run.model.lyricsPosition(run.clock.at) - shown[lineBefore].start;
    ASSERT_EQ(run.corrections.save(*path, false), LrcSave::Outcome{});
    // At once, not when the file has been read again: nothing moves on screen.
    EXPECT_EQ(run.model.lyrics().source, LyricsState::Source::file);
    EXPECT_DOUBLE_EQ(run.model.lyrics().lines[0].start, firstStartOnScreen);
    EXPECT_EQ(run.model.expectedLine(), lineBefore);
    EXPECT_NEAR(run.model.lyricsPosition(run.clock.at) - run.model.lyrics().lines[lineBefore].start, sungBefore, 1e-9);

    QFile file(QFile::decodeName(*path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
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
    OverlayRun run(blocked, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    QStringList notices;
    QObject::connect(&run.model, &PlayerModel::noticeChanged, &run.model, [&] {
        if (!run.model.notice().isEmpty())
            notices << run.model.notice();
    });
    run.corrections.noLyrics();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.filter(QStringLiteral("could not be kept")).isEmpty(); }, 30000));
    EXPECT_TRUE(notices.constLast().contains(QStringLiteral("until Tunewisp quits"))) << notices.constLast().toStdString();
    run.corrections.automatic();
    run.choices.waitForWrites();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.filter(QStringLiteral("could not be kept")).size(), 1) << "once, not at every change";
}
