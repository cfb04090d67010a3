// Every status the panel shows, in English and every shipped language, fits: nothing is cut short with an
// ellipsis and nothing reaches past the panel's edge, at the panel's size out of the box and as a
// card.
#include "PanelFixture.h"
#include "TextsOnShow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

using TextsOnShow::collectUnfit;
using TextsOnShow::shows;

namespace {

// A situation the panel reports in words, set up on a fresh panel.
struct Situation {
    const char* name;
    std::function<void(PanelFixture&)> setUp;
};

PlayerSample named(PlayerSample snapshot, const char* player)
{
    snapshot.playerName = QString::fromUtf8(player);
    return snapshot;
}

std::vector<Situation> situations()
{
    std::vector<Situation> all;
    for (const char* player : {"", "Spotify"}) {
        all.push_back({"not open", [player](PanelFixture& p) { p.apply(named(PlayerSample::notRunning(wallClockNow()), player)); }});
        all.push_back({"stopped", [player](PanelFixture& p) { p.apply(named(PlayerSample::stopped(wallClockNow()), player)); }});
        all.push_back({"refused", [player](PanelFixture& p) { p.apply(named(PlayerSample::refused(wallClockNow()), player)); }});
    }
    all.push_back({"finding", [](PanelFixture& p) { p.model->apply(PlayerSample::active(PlaybackState::playing, 10, PanelFixture::song().id, PanelFixture::song(), wallClockNow())); }});
    // Paused, so the time left stands still and the panel comes to rest for its picture.
    all.push_back({"no lyrics", [](PanelFixture& p) { p.play(PlaybackState::paused, 10, LyricsState::notFound()); }});
    all.push_back({"plain", [](PanelFixture& p) { p.play(PlaybackState::paused, 10, LyricsState::plain()); }});
    all.push_back({"instrumental", [](PanelFixture& p) { p.play(PlaybackState::paused, 10, LyricsState::instrumental()); }});
    all.push_back({"offline", [](PanelFixture& p) { p.play(PlaybackState::paused, 10, LyricsState::failed()); }});
    all.push_back({"busy", [](PanelFixture& p) {
        p.play(PlaybackState::paused, 10, LyricsState::failed(QStringLiteral("HTTP 429 from lrclib.net"), wallClockNow() + Seconds(30)));
    }});
    return all;
}

// The panel once its animations have ended: no grab has changed for half a second.
QImage settledPicture(PanelFixture& panel)
{
    QImage last;
    QElapsedTimer unchanged;
    unchanged.start();
    PanelFixture::waitFor([&] {
        const QImage now = panel.view.grabWindow();
        if (now != last) {
            last = now;
            unchanged.restart();
        }
        return unchanged.elapsed() > 500;
    });
    return last;
}

} // namespace

TEST(TranslatedTexts, EveryStatusFitsInEveryLanguage)
{
    // English, the texts as written, first.
    for (const char* language : {"en", "de", "es", "fr", "pt_BR", "ja", "ko", "zh_CN"}) {
        QTranslator translator;
        if (language != std::string_view("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(TUNEWISP_QM_FOLDER "/tunewisp_") + QLatin1String(language) + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        for (const QSize size : {QSize(600, 92), QSize(600, 220)}) {
            for (const Situation& situation : situations()) {
                PanelFixture panel(size);
                situation.setUp(panel);
                const QString where = QStringLiteral("%1, %2x%3, %4").arg(QLatin1String(language)).arg(size.width()).arg(size.height())
                                          .arg(QLatin1String(situation.name));
                // The status has arrived once the message's title or the no-lyrics reason shows (the
                // bar puts the reason and the time left in one line).
                const FloaterState& state = panel.state();
                const QString expected = state.reason().isEmpty() ? state.title() : state.reason();
                EXPECT_TRUE(PanelFixture::waitFor([&] { return shows(panel.view.rootObject(), expected); }))
                    << where.toStdString() << ": never showed " << expected.toStdString();
                // A slide or a size change on its way may cut a text for a moment; one that stays cut is a fault.
                QStringList unfit;
                const bool fits = PanelFixture::waitFor([&] {
                    unfit.clear();
                    collectUnfit(panel.view.rootObject(), QSizeF(size), unfit);
                    return unfit.isEmpty();
                });
                EXPECT_TRUE(fits) << where.toStdString() << ":\n  " << unfit.join(QStringLiteral("\n  ")).toStdString();
                if (situation.name == std::string_view("no lyrics") || situation.name == std::string_view("refused"))
                    Pixels::keep(settledPicture(panel), QStringLiteral("translated-%1-%2x%3-%4").arg(QLatin1String(language)).arg(size.width())
                                                              .arg(size.height()).arg(QString::fromLatin1(situation.name).replace(u' ', u'-')));
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
