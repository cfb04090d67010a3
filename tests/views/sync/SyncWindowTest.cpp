// The sync window as a user drives it, by the keyboard, while our scripted MPRIS player plays on a
// private bus: the real model and bridge, the stores in files and LyricsCorrections. The player
// stands paused where each stamp is made, so the stamps fall at known positions.
#include "../../lyrics/LyricTestLines.h"
#include "LyricsCorrections.h"
#include "LyricsService.h"
#include "LyricsSync.h"
#include "MprisBridge.h"
#include "Pixels.h"
#include "SessionBusEnvironment.h"
#include "SyncView.h"
#include "TestPlayerProcess.h"

#include <QDBusObjectPath>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Registered while the program's globals are set up, so the environment is ready before the first
// test runs. GoogleTest takes ownership of the object.
const auto* const environment = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);

// The limit of each wait, in milliseconds. A wait ends as soon as its condition holds, so a
// generous limit costs time only when something fails.
constexpr int patience = 20000;

// Each song's lyrics as a lookup finds them, a moment after it is asked.
class SongsLyrics final : public LyricsLoader {
public:
    // The answer goes through a zero timer, so it arrives from the event loop after load has
    // returned and not inside the call. The lambda copies the completion and the result because
    // both must outlive this function. Titles other than these two are not found.
    void load(const TrackInfo& track, CancelToken, Completion completion) override
    {
        LyricsState found = LyricsState::notFound();
        if (track.name == u"Words Only")
            found = LyricsState::plain(QStringLiteral("First words\n\nSecond words\nThird words\n"));
        else if (track.name == u"Patience")
            found = LyricsState::synced(linesAt({{5, "Just have a little patience"}}), false);
        QTimer::singleShot(0, [completion, found] { completion(found); });
    }
};

// One run of the overlay on the bus: the player's bridge, the model, the stores and the corrections.
struct OverlayOnTheBus {
    // The files all lie under the test's own folder, and the service points at this machine
    // instead of a public lyrics server. The lyrics the model loads come from SongsLyrics.
    explicit OverlayOnTheBus(const QTemporaryDir& root)
        : choices(root.filePath(QStringLiteral("data/choices.json")))
        , offsets(root.filePath(QStringLiteral("data/offsets.json")))
        , service(QUrl(QStringLiteral("http://127.0.0.1:9")), root.filePath(QStringLiteral("cache")))
        , bridge(QDBusConnection::sessionBus(), QStringLiteral("tester"))
        , model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .songOffsets = &offsets})
        , corrections(model, service, choices, {root.filePath(QStringLiteral("lyrics"))})
    {
        model.start();
    }

    // The folder belongs to the test and outlives this object, so waiting here lets pending writes
    // finish before the folder is removed.
    ~OverlayOnTheBus()
    {
        choices.waitForWrites();
        offsets.waitForWrites();
    }

    // The title and the kind of lyrics are awaited together because the lyrics arrive after the
    // track. With the title alone, a test could go on before the song's lyrics are there.
    bool plays(const QString& title, LyricsState::Kind kind)
    {
        return QTest::qWaitFor([&] { return model.track() && model.track()->name == title && model.lyrics().kind == kind; }, patience);
    }

    // The model's clock stands where the player stands.
    bool standsAt(double seconds)
    {
        // Only a paused player holds its position still, so the state is checked along with a
        // tolerance of a millionth of a second. Stamps are taken from the model's clock, so a test
        // calls this before it presses Space.
        return QTest::qWaitFor([&] { return model.state() == PlaybackState::paused && std::abs(model.rawPosition(wallClockNow()) - seconds) < 1e-6; },
                               patience);
    }

    // Members are built in this order, whatever the order of the initializer list. The settings
    // need their defaults, the model needs the settings, the bridge, the loader and the offsets,
    // and the corrections need the model. Destruction runs the other way, so nothing outlives what
    // it refers to.
    LyricsChoices choices;
    SongOffsets offsets;
    LyricsService service;
    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    MprisBridge bridge;
    SongsLyrics lyrics;
    PlayerModel model;
    LyricsCorrections corrections;
};

// The sync window as the app shows it, focused.
struct SyncOnScreen {
    // GoogleTest's fatal assertions cannot be used in a constructor, so the load errors and the
    // result of the start are stored for ready() to report.
    SyncOnScreen(OverlayOnTheBus& overlay)
        : sync(overlay.model, overlay.corrections, overlay.settings)
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        errors = SyncView::load(view, sync);
        view.resize(560, 560);
        started = sync.start();
        view.show();
        view.requestActivate();
    }

    // Key presses reach the focused item only once the window is active, so a test must wait for
    // this before its first press.
    bool ready() { return errors.isEmpty() && started && QTest::qWaitForWindowActive(&view); }

    // A missing item yields a marker with its name, such as "(no status)", so it shows up in a
    // failed comparison instead of looking like an empty text.
    QString text(const char* name) const
    {
        const QObject* item = view.rootObject()->findChild<QObject*>(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    void press(Qt::Key key) { QTest::keyClick(&view, key); }

    // Declared before the view, so the view and its items are destroyed while the sync they use
    // still exists.
    LyricsSync sync;
    QQuickView view;
    QList<QQmlError> errors;
    bool started = false;
};

// Shared by the tests, so that coming back to this song gives the player the same track id as
// before.
const QVariant wordsTrack = QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/tunewisp/track/words")));

// The test player paused at `seconds` into a song.
bool pausedAt(TestPlayerProcess& player, const QVariant& trackid, const char* title, double seconds)
{
    // MPRIS counts in microseconds: 12.5 s is sent as 12500000, and the length of 180000000 is the
    // 03:00 in the saved file. Rounding matters because a product such as 10.15 × 1e6 may fall
    // just below the whole number. The chain stops at the first call that fails.
    return player.setMetadata(trackMetadata(trackid, QString::fromLatin1(title), QStringList{"Take That"}, "Beautiful World", qlonglong(180'000'000), ""))
        && player.setPosition(qlonglong(std::llround(seconds * 1e6))) && player.setPlaybackStatus("Paused");
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Each test gets a new folder. As a member of the fixture it outlives the overlay, which is a
// local of the test body.
class SyncWindow : public testing::Test {
protected:
    QTemporaryDir root;
};

} // namespace

// Stamps at known positions give the LRC; a pause stops nothing; taking a stamp back seeks the
// player before it, and so does playing from a line.
TEST_F(SyncWindow, StampsAtKnownPositionsMakeTheLrcAndTakingOneBackSeeksBeforeIt)
{
    TestPlayerProcess player("tester", {"--clock"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(pausedAt(player, wordsTrack, "Words Only", 12.5));
    OverlayOnTheBus overlay(root);
    ASSERT_TRUE(overlay.plays(QStringLiteral("Words Only"), LyricsState::Kind::plain));
    ASSERT_TRUE(overlay.corrections.canSync());
    ASSERT_TRUE(overlay.standsAt(12.5));

    SyncOnScreen window(overlay);
    ASSERT_TRUE(window.ready()) << (window.errors.isEmpty() ? "never focused" : window.errors[0].toString().toStdString());
    EXPECT_EQ(window.text("heading"), QStringLiteral("Words Only — Take That"));
    EXPECT_EQ(window.sync.lines()->rowCount(), 3) << "the plain lyrics' lines, the blank one left out";
    EXPECT_EQ(window.text("status"), QStringLiteral("Press Space as each line begins: 0 of 3 lines have their time."));
    EXPECT_EQ(window.text("reaction"), QStringLiteral("Reaction time: 0.15 s"));
    Pixels::keep(window.view.grabWindow(), QStringLiteral("sync-start"));

    // Paused at 12.5 s: the stamp is there, less the reaction time.
    window.press(Qt::Key_Space);
    // 12.5 s less the reaction time of 0.15 s is 12.35 s.
    EXPECT_EQ(window.sync.lines()->index(0).data(SyncLinesModel::startRole).toString(), QStringLiteral("0:12.35"));
    EXPECT_EQ(window.sync.currentIndex(), 1) << "on to the next line";
    EXPECT_EQ(overlay.model.lyrics().lines.value(0).text, QStringLiteral("First words")) << "the panel shows the new timing";

    // Playing a while and pausing again changes nothing but where the stamps go.
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    // Waiting here makes sure the model has really seen the song playing before the pause follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.model.state() == PlaybackState::playing; }, patience));
    ASSERT_TRUE(player.setPosition(qlonglong(20'150'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Paused"));
    ASSERT_TRUE(overlay.standsAt(20.15));
    // 20.15 s less 0.15 s puts the second line at 20.00 s.
    window.press(Qt::Key_Space);
    // One step down makes the reaction time 0.10 s for the stamps that follow. The third line gets
    // 30.1 − 0.1 = 30.00 s, while the second stays at 20.00 s.
    window.sync.adjustReactionTime(-1);
    EXPECT_EQ(overlay.settings.reactionTime(), 0.1) << "a setting";
    ASSERT_TRUE(player.setPosition(qlonglong(30'100'000)));
    ASSERT_TRUE(overlay.standsAt(30.1));
    window.press(Qt::Key_Space);
    EXPECT_EQ(window.sync.currentIndex(), -1) << "every line is behind";
    EXPECT_EQ(window.text("status"), QStringLiteral("Every line has its time: save them, or take stamps back with Backspace."));
    Pixels::keep(window.view.grabWindow(), QStringLiteral("sync-stamped"));

    // Backspace takes the last stamp back and the player goes 3 s before it.
    window.press(Qt::Key_Backspace);
    EXPECT_EQ(window.sync.currentIndex(), 2);
    EXPECT_EQ(window.sync.lines()->index(2).data(SyncLinesModel::timedRole).toBool(), false);
    // The stamp taken back was at 30.00 s, so the player goes to 27 s. The player itself is asked
    // first, then the model, whose clock the next stamp depends on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player.truePosition() - 27) < 1e-6; }, patience)) << player.truePosition();
    EXPECT_TRUE(player.callLog().contains(QStringLiteral("SetPosition")));
    ASSERT_TRUE(overlay.standsAt(27));
    ASSERT_TRUE(player.setPosition(qlonglong(30'200'000)));
    ASSERT_TRUE(overlay.standsAt(30.2));
    // The third line is stamped anew at 30.2 − 0.1 = 30.10 s, the time found in the saved file.
    window.press(Qt::Key_Space);

    // A line clicked, nudged and played from: the player goes 3 s before it.
    window.sync.select(1);
    // Two steps later and one earlier leave the line one step later. A step is 0.1 s, so 20.00
    // becomes 20.10, and playing from the line seeks to 20.1 − 3 = 17.1 s.
    window.press(Qt::Key_Right);
    window.press(Qt::Key_Right);
    window.press(Qt::Key_Left);
    EXPECT_EQ(window.sync.lines()->index(1).data(SyncLinesModel::startRole).toString(), QStringLiteral("0:20.10"));
    window.press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player.truePosition() - 17.1) < 1e-6; }, patience)) << player.truePosition();
    EXPECT_TRUE(window.sync.unsaved());

    // The default name is the artist and the title, in the lyrics folder given to the corrections.
    // The path is kept as encoded bytes, the form saveTo and the chosen file use, and is decoded
    // again for reading.
    const QByteArray path = QFile::encodeName(root.filePath(QStringLiteral("lyrics/Take That - Words Only.lrc")));
    EXPECT_EQ(window.sync.defaultSavePath(), path);
    ASSERT_EQ(window.sync.saveTo(path, false), LrcSave::Outcome{});
    // The whole file is compared, so a change in the header, the order of the tags or the rounding
    // of the stamps shows up here.
    EXPECT_EQ(contents(QFile::decodeName(path)).toStdString(),
              "[ti:Words Only]\n[ar:Take That]\n[al:Beautiful World]\n[length:03:00]\n"
              "[00:12.35]First words\n[00:20.10]Second words\n[00:30.10]Third words\n");
    EXPECT_FALSE(window.sync.unsaved());
    EXPECT_EQ(overlay.corrections.chosen(), LyricsChoice::file(path)) << "the song's chosen lyrics";
    EXPECT_EQ(overlay.model.lyrics().source, LyricsState::Source::file) << "shown at once";
    EXPECT_TRUE(window.text("status").startsWith(QStringLiteral("Saved as Take That - Words Only.lrc."))) << window.text("status").toStdString();

    window.sync.stop();
    EXPECT_EQ(overlay.model.lyrics().source, LyricsState::Source::file) << "the saved lines stay";
}

// Another song mid-sync: the stamps are kept and the window says so; stamping waits for the song,
// and the panel shows the other song's lyrics until it is back.
TEST_F(SyncWindow, ATrackChangeMidSyncKeepsTheWorkAndSaysSo)
{
    TestPlayerProcess player("tester", {"--clock"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(pausedAt(player, wordsTrack, "Words Only", 10.15));
    OverlayOnTheBus overlay(root);
    ASSERT_TRUE(overlay.plays(QStringLiteral("Words Only"), LyricsState::Kind::plain));
    ASSERT_TRUE(overlay.standsAt(10.15));
    SyncOnScreen window(overlay);
    ASSERT_TRUE(window.ready());
    window.press(Qt::Key_Space);
    ASSERT_EQ(window.sync.sheet().timedCount(), 1);

    const QVariant another = QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/tunewisp/track/patience")));
    ASSERT_TRUE(pausedAt(player, another, "Patience", 40));
    ASSERT_TRUE(overlay.plays(QStringLiteral("Patience"), LyricsState::Kind::synced));
    // The sync notices the new song on its own, so the model already showing it is not enough to
    // go on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.sync.onItsSong(); }, patience));
    EXPECT_EQ(window.text("status").toStdString(),
              "“Patience” is playing now. Your stamps for “Words Only” are kept: play it again to go on, or save them.");
    EXPECT_FALSE(window.sync.canStamp());
    // The key is pressed although stamping is off, to show that the press itself has no effect and
    // not only that the flag is false.
    window.press(Qt::Key_Space);
    EXPECT_EQ(window.sync.sheet().timedCount(), 1) << "no stamp on another song";
    EXPECT_EQ(overlay.model.lyrics().lines.value(0).text, QStringLiteral("Just have a little patience")) << "the panel shows that song";
    EXPECT_TRUE(window.sync.canSave());
    Pixels::keep(window.view.grabWindow(), QStringLiteral("sync-another-song"));

    ASSERT_TRUE(pausedAt(player, wordsTrack, "Words Only", 14.15));
    // The loader answers this song with plain lyrics, so synced ones can only be the lines under
    // way, put back by the sync. Waiting for both conditions keeps the checks below from running
    // in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.sync.onItsSong() && overlay.model.lyrics().isSynced(); }, patience));
    EXPECT_EQ(overlay.model.lyrics().lines.value(0).text, QStringLiteral("First words")) << "the lines being synced again";
    ASSERT_TRUE(overlay.standsAt(14.15));
    window.press(Qt::Key_Space);
    // 14.15 s less 0.15 s is 14 s, on the second line: the first kept its stamp while the other
    // song played.
    EXPECT_EQ(window.sync.sheet().timedLines().value(1).start, 14) << "and on with the next line";
    EXPECT_EQ(window.text("status"), QStringLiteral("Press Space as each line begins: 2 of 3 lines have their time."));
}

// A player that cannot seek: stamps and taking them back work, the song stays where it is.
TEST_F(SyncWindow, APlayerThatCannotSeekStillTakesStamps)
{
    TestPlayerProcess player("tester", {"--clock", "--cannot-seek"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(pausedAt(player, wordsTrack, "Words Only", 10.15));
    OverlayOnTheBus overlay(root);
    ASSERT_TRUE(overlay.plays(QStringLiteral("Words Only"), LyricsState::Kind::plain));
    // The model learns over the bus that the player cannot seek, and the note in the window
    // depends on it, so this is awaited before the window opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay.model.canSeek(); }, patience));
    ASSERT_TRUE(overlay.standsAt(10.15));
    SyncOnScreen window(overlay);
    ASSERT_TRUE(window.ready());
    EXPECT_FALSE(window.text("seekNote").isEmpty()) << "it says so";
    EXPECT_FALSE(window.sync.canPlayFrom());
    window.press(Qt::Key_Space);
    // A gap is an entry of its own, so the count rises to 2. Backspace then removes the gap and
    // leaves the line's stamp, and Return, which otherwise plays from a line, leaves the position
    // alone.
    window.press(Qt::Key_G);
    EXPECT_EQ(window.sync.sheet().timedCount(), 2) << "a line and a gap";
    window.press(Qt::Key_Backspace);
    window.press(Qt::Key_Return);
    EXPECT_EQ(window.sync.sheet().timedCount(), 1);
    EXPECT_EQ(player.truePosition(), 10.15) << "the song stays where it is";
    Pixels::keep(window.view.grabWindow(), QStringLiteral("sync-cannot-seek"));
}

// The window in every shipped language: each button shows its whole title at the window's
// starting size, and no text is wider than the window.
TEST(SyncWindowTranslated, EveryTextFitsInEveryLanguage)
{
    for (const char* language : {"de", "es", "fr", "pt_BR", "ja", "ko", "zh_CN"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(TUNEWISP_QM_FOLDER "/tunewisp_") + QLatin1String(language) + QStringLiteral(".qm")));
        // Installed before the window is loaded, so its texts are translated from the start. The
        // overlay and the window are built anew in each round for the same reason.
        QCoreApplication::installTranslator(&translator);
        QTemporaryDir root;
        TestPlayerProcess player("tester", {"--clock"});
        ASSERT_TRUE(player.isReady());
        ASSERT_TRUE(pausedAt(player, wordsTrack, "Words Only", 12.5));
        OverlayOnTheBus overlay(root);
        ASSERT_TRUE(overlay.plays(QStringLiteral("Words Only"), LyricsState::Kind::plain));
        ASSERT_TRUE(overlay.standsAt(12.5));
        SyncOnScreen window(overlay);
        ASSERT_TRUE(window.ready()) << language;
        window.press(Qt::Key_Space);
        // If the translation did not take effect, the measurements below would only test the
        // English texts again.
        EXPECT_NE(window.text("status"), QStringLiteral("Press Space as each line begins: 1 of 3 lines have their time.")) << language;
        QStringList unfit;
        // The layout may still be settling after the key press, so the whole window is measured
        // again until all fits or the time runs out. Clearing the list each time means a failure
        // reports the last measurement only.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            unfit.clear();
            // Walks the visual tree with a list used as a stack. The children are added before the
            // visibility check, which does no harm: an item inside a hidden parent counts as
            // invisible too and is skipped in its turn.
            QList<QQuickItem*> items{window.view.rootObject()};
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeLast();
                items.append(item->childItems());
                if (!item->isVisible())
                    continue;
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                const QString text = item->property("text").toString();
                // A button narrower than its implicit width has no room for its title. Half a
                // pixel is allowed for rounding: a button 100 wide that wants 100.4 passes, one
                // that wants 101 does not. Other texts only have to stay between the window's left
                // and right edges.
                if (item->inherits("QQuickAbstractButton") && item->width() + 0.5 < item->implicitWidth())
                    unfit << QStringLiteral("a squeezed button: ") + text;
                else if (!text.isEmpty() && (box.left() < -0.5 || box.right() > window.view.width() + 0.5))
                    unfit << QStringLiteral("past the window: ") + text;
            }
            return unfit.isEmpty();
        }, patience)) << language << ":\n  " << unfit.join(QStringLiteral("\n  ")).toStdString();
        Pixels::keep(window.view.grabWindow(), QStringLiteral("sync-%1").arg(QLatin1String(language)));
        QCoreApplication::removeTranslator(&translator);
    }
}
