// The real overlay following our test player as it acts out browsers and Spotify, checked in the
// panel's pixels: covers that come in steps under one track id, a last song's stale position,
// and `tunewisp-cli now` naming the player the overlay follows.
#include "../../views/panel/Pixels.h"
#include "OverlayHarness.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace OverlayHarness;

const auto* const bus = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);
const auto* const x11 = testing::AddGlobalTestEnvironment(new XvfbEnvironment);

// The panel's window as it is on screen now.
QImage grab(const QString& window)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("panel.png"));
    run(QStringLiteral("import"), {"-window", window, file});
    return QImage(file);
}

// A cover's colour as the card shows it, or none of the test's colours.
enum class Cover { red, green, blue, yellow, other };

std::ostream& operator<<(std::ostream& out, Cover cover)
{
    const char* names[] = {"red", "green", "blue", "yellow", "other"};
    return out << names[int(cover)];
}

// The middle of the card's cover (a 400 × 300 card puts it at 38..90 × 22..74).
Cover coverIn(const QImage& card)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = 40; y < 56; ++y) {
        for (int x = 56; x < 72; ++x) {
            const QRgb pixel = card.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    }
    if (n == 0)
        return Cover::other;
    r /= n, g /= n, b /= n;
    const auto high = [](int channel) { return channel > 150; };
    const auto low = [](int channel) { return channel < 90; };
    if (high(r) && high(g) && low(b))
        return Cover::yellow;
    if (high(r) && low(g) && low(b))
        return Cover::red;
    if (low(r) && high(g) && low(b))
        return Cover::green;
    if (low(r) && low(g) && high(b))
        return Cover::blue;
    return Cover::other;
}

// Pixels of the panel as bright as the line being sung (the line to come is dimmer).
int brightPixels(const QImage& panel)
{
    return Pixels::countBrighterThan(panel, panel.rect(), 200);
}

class PlayersOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        QDir(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        for (const auto& [name, colour] : {std::pair{"red", "#ff0000"}, {"green", "#00ff00"}, {"blue", "#0000ff"}, {"yellow", "#ffff00"}}) {
            QImage image(256, 256, QImage::Format_RGB32);
            image.fill(QColor(QLatin1String(colour)));
            ASSERT_TRUE(image.save(m_covers.filePath(QLatin1String(name) + QStringLiteral(".png"))));
        }
    }

    QString cover(const char* name) const { return QUrl::fromLocalFile(m_covers.filePath(QLatin1String(name) + QStringLiteral(".png"))).toString(); }

    // The lyrics of `title` by Artist in the default lyrics folder.
    static void writeLyrics(const QString& title, const QByteArray& lrc)
    {
        const QString folder = QDir::homePath() + QStringLiteral("/.lyrics");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/Artist - ") + title + QStringLiteral(".lrc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lrc);
    }

    // The overlay with these settings, the lyrics service out of reach; its panel's window.
    QString start(const QByteArray& settings)
    {
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Tunewisp.conf"));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("[General]\n" + settings);
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TUNEWISP_LYRICS_URL"), QStringLiteral("http://127.0.0.1:1"));
        m_overlay.setProcessEnvironment(environment);
        m_overlay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_overlay.start(QStringLiteral(TUNEWISP_APP), {});
        return m_overlay.waitForStarted(10000) ? panelWindow() : QString();
    }

    void TearDown() override
    {
        if (m_overlay.state() == QProcess::NotRunning)
            return;
        run(QStringLiteral(TUNEWISP_APP), {"--quit"});
        if (!m_overlay.waitForFinished(patience))
            m_overlay.kill();
        m_overlay.waitForFinished(5000);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("io.github.tunewisp.Overlay")); },
                                    patience))
            << "the overlay's name outlived it";
    }

    QTemporaryDir m_covers;
    QProcess m_overlay;
};

// What the card showed after a change of song, grab by grab, until `watchMs` after the right
// cover first showed.
struct CoverWatch {
    bool seenRight = false;
    bool earlierCameBack = false; // the last song's cover, after it had gone
    bool rightLeft = false;       // another picture after the right one
    Cover last = Cover::other;
    qint64 rightAfterMs = -1;
    bool finished = false;

    void watch(const QString& window, Cover right, Cover earlier, qint64 watchMs)
    {
        QElapsedTimer since;
        since.start();
        bool earlierGone = false;
        finished = QTest::qWaitFor([&] {
            last = coverIn(grab(window));
            earlierGone |= last != earlier;
            earlierCameBack |= earlierGone && last == earlier;
            if (seenRight && last != right)
                rightLeft = true;
            if (!seenRight && last == right) {
                seenRight = true;
                rightAfterMs = since.elapsed();
            }
            return seenRight && since.elapsed() >= rightAfterMs + watchMs;
        }, patience);
    }
};

struct BrowserCase {
    const char* name;
    const char* player;
    QStringList quirks; // a placeholder cover, when given, is the green one
    const char* trackid;
};

class BrowserCovers : public PlayersOverlay, public testing::WithParamInterface<BrowserCase> {};

// A browser keeps one track id for every song of a tab and sends a song's cover after its title
// (a placeholder first, or in steps): the card shows each song's own cover, and the last song's
// never comes back.
TEST_P(BrowserCovers, TheCardShowsEachSongsOwnCoverAfterEveryChange)
{
    const BrowserCase& c = GetParam();
    QStringList quirks = c.quirks;
    quirks.replaceInStrings(QStringLiteral("GREEN"), cover("green"));
    TestPlayerProcess player(c.player, quirks);
    ASSERT_TRUE(player.isReady());
    const QVariant tab = QVariant::fromValue(QDBusObjectPath(QLatin1String(c.trackid)));
    ASSERT_TRUE(player.setMetadata(trackMetadata(tab, "Song 0", QStringList{"Artist"}, "", qlonglong(200'000'000), cover("red"))));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    const QString window = start("size=\"{400, 300}\"\norigin=\"{100, 100}\"\n");
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return coverIn(grab(window)) == Cover::red; }, patience)) << "the first song's cover";

    for (int change = 1; change <= 4; ++change) {
        const bool odd = change % 2 == 1;
        const Cover right = odd ? Cover::blue : Cover::red;
        const Cover earlier = odd ? Cover::red : Cover::blue;
        ASSERT_TRUE(player.setMetadata(trackMetadata(tab, QStringLiteral("Song %1").arg(change), QStringList{"Artist"}, "",
                                                     qlonglong(200'000'000), cover(odd ? "blue" : "red"))));
        CoverWatch watch;
        watch.watch(window, right, earlier, 1500);
        EXPECT_TRUE(watch.seenRight) << "change " << change << ": the card shows " << watch.last << ", not " << right;
        EXPECT_FALSE(watch.earlierCameBack) << "change " << change << ": the last song's cover came back";
        EXPECT_FALSE(watch.rightLeft) << "change " << change << ": the card showed " << watch.last << " after " << right;
        std::cout << c.name << " change " << change << ": the song's cover after " << watch.rightAfterMs << " ms\n";
        Pixels::keep(grab(window), QStringLiteral("%1-cover-%2").arg(QLatin1String(c.name)).arg(change));
    }
}

INSTANTIATE_TEST_SUITE_P(Browsers, BrowserCovers, testing::Values(
    BrowserCase{"chromium", "chromium", {"--clock", "--placeholder-art", "GREEN"}, "/org/chromium/MediaPlayer2/TrackList/TrackA"},
    BrowserCase{"firefox", "firefox", {"--clock", "--metadata-steps", "40"}, "/org/mpris/MediaPlayer2/firefox"}),
    [](const auto& info) { return std::string(info.param.name); });

// While another player plays, the browser changes song under the same track id; when that player
// pauses, the overlay goes back to the browser and shows the new song's cover, never the old's.
TEST_F(PlayersOverlay, BackFromAnotherPlayerABrowsersNewSongShowsItsOwnCover)
{
    TestPlayerProcess browser("chromium", {"--clock"});
    TestPlayerProcess other("mpv", {"--clock"});
    ASSERT_TRUE(browser.isReady() && other.isReady());
    const QString tab = QStringLiteral("/org/chromium/MediaPlayer2/TrackList/TrackA");
    ASSERT_TRUE(browser.setMetadata(trackMetadata(QVariant::fromValue(QDBusObjectPath(tab)), "Red Song", QStringList{"Artist"}, "",
                                                  qlonglong(200'000'000), cover("red"))));
    ASSERT_TRUE(browser.setPlaybackStatus("Playing"));
    const QString window = start("size=\"{400, 300}\"\norigin=\"{100, 100}\"\n");
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return coverIn(grab(window)) == Cover::red; }, patience));

    ASSERT_TRUE(other.setMetadata(trackMetadata("/mpv/1", "Yellow Song", QStringList{"Artist"}, "", qlonglong(200'000'000), cover("yellow"))));
    ASSERT_TRUE(other.setPlaybackStatus("Playing"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return coverIn(grab(window)) == Cover::yellow; }, patience)) << "the player that started last";
    ASSERT_TRUE(browser.setMetadata(trackMetadata(QVariant::fromValue(QDBusObjectPath(tab)), "Blue Song", QStringList{"Artist"}, "",
                                                  qlonglong(200'000'000), cover("blue"))));
    ASSERT_TRUE(other.setPlaybackStatus("Paused"));
    CoverWatch watch;
    watch.watch(window, Cover::blue, Cover::yellow, 1500);
    EXPECT_TRUE(watch.seenRight) << "the card shows " << watch.last;
    EXPECT_FALSE(watch.rightLeft) << "the card showed " << watch.last << " after the new song's cover";
    Pixels::keep(grab(window), QStringLiteral("back-to-the-browser"));
}

// Spotify announces the next song while its Position still reads where the last one was: the
// panel never lights the next song's late line, on any of five changes. The late line is long and
// the others short, so the lit line's ink tells them apart; the sweep is off, so a line is lit
// whole from its start.
TEST_F(PlayersOverlay, ALastSongsLatePositionLightsNoLineOfTheNextSong)
{
    writeLyrics("Song 0", "[00:00.00]Go\n[00:08.00]On\n[03:17.00]End\n");
    TestPlayerProcess player("spotify", {"--no-seeked", "--stale-after-change", "700"});
    ASSERT_TRUE(player.isReady());
    const QString window = start("karaoke=false\n");
    ASSERT_FALSE(window.isEmpty());
    for (int change = 1; change <= 5; ++change) {
        const QString title = QStringLiteral("Song %1").arg(change);
        writeLyrics(title, "[00:00.00]Go\n[00:08.00]On\n[03:17.00]Late in the song, a long line that fills the panel\n");
        // The last song from its start, then far in (a seek, which the model believes at once).
        ASSERT_TRUE(player.setMetadata(trackMetadata(QStringLiteral("spotify:track:0-%1").arg(change), "Song 0", QStringList{"Artist"}, "",
                                                     qlonglong(200'000'000), "")));
        ASSERT_TRUE(player.setPlaybackStatus("Playing"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 1; }, patience));
        ASSERT_TRUE(player.setPosition(qlonglong(196'000'000)));
        // Its short last line is lit, and the stale reads will fall in the next song's long one.
        int lastLine = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            lastLine = brightPixels(grab(window));
            return player.truePosition() >= 197.2 && lastLine > 0;
        }, patience)) << "change " << change << ": nothing lit before the change";

        ASSERT_TRUE(player.setMetadata(trackMetadata(QStringLiteral("spotify:track:%1").arg(change), title, QStringList{"Artist"}, "",
                                                     qlonglong(200'000'000), "")));
        int brightest = 0;
        QImage brightestPicture;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QImage picture = grab(window);
            if (const int bright = brightPixels(picture); bright > brightest) {
                brightest = bright;
                brightestPicture = picture;
            }
            return player.truePosition() >= 2;
        }, patience));
        const int firstLine = brightPixels(grab(window));
        EXPECT_GT(firstLine, 0) << "change " << change << ": the new song's first line is lit";
        EXPECT_LT(brightest, 3 * std::max(firstLine, lastLine))
            << "change " << change << ": a long line was lit; picture kept as " << Pixels::keepFailed(brightestPicture, QStringLiteral("stale-%1").arg(change)).toStdString();
    }
}

// Two browsers playing: `tunewisp-cli now` names the one the overlay follows, the one that
// started playing last, on every call.
TEST_F(PlayersOverlay, NowNamesThePlayerTheOverlayFollowsOnEveryCall)
{
    TestPlayerProcess chromium("chromium", {"--identity", "Chromium"});
    TestPlayerProcess firefox("firefox", {"--identity", "Mozilla Firefox"});
    ASSERT_TRUE(chromium.isReady() && firefox.isReady());
    ASSERT_TRUE(firefox.setMetadata(trackMetadata("/tab/1", "Song", QStringList{"Artist"}, "", qlonglong(200'000'000), "")));
    ASSERT_TRUE(firefox.setPlaybackStatus("Playing"));
    ASSERT_FALSE(start("").isEmpty());
    ASSERT_TRUE(chromium.setMetadata(trackMetadata("/tab/1", "Song", QStringList{"Artist"}, "", qlonglong(200'000'000), "")));
    ASSERT_TRUE(chromium.setPlaybackStatus("Playing"));
    const auto followed = [] {
        return QDBusConnection::sessionBus()
            .call(QDBusMessage::createMethodCall(QStringLiteral("io.github.tunewisp.Overlay"), QStringLiteral("/io/github/tunewisp/Overlay"),
                                                 QStringLiteral("io.github.tunewisp.Overlay"), QStringLiteral("FollowedPlayer")))
            .arguments()
            .value(0)
            .toString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return followed() == u"chromium"; }, patience)) << "the one that started last";

    int same = 0;
    for (int call = 0; call < 50; ++call) {
        const QString out = run(QStringLiteral(TUNEWISP_CLI), {"now"});
        const bool chromiumNamed = out.contains(QStringLiteral(R"("player":"Chromium")"));
        EXPECT_TRUE(chromiumNamed) << "call " << call << ": " << out.toStdString();
        same += chromiumNamed;
    }
    std::cout << "now named the overlay's player in " << same << " of 50 calls\n";
    EXPECT_EQ(followed(), u"chromium");
}

} // namespace
