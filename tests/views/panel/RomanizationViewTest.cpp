// Songs in Japanese and Korean with romanization off, below each line and instead of the lyrics,
// in the bar and in the card, checked by their pixels.
#include "PanelFixture.h"

#include "Characters.h"

#include <gtest/gtest.h>

#include <vector>

using enum PlaybackState;

namespace {

struct Song {
    const char* name;
    QString line;
    QString romanized;
    QString next;
    QString nextRomanized;
};

const Song songs[] = {
    {"japanese", QStringLiteral("夜空に光る星を見上げて"), QStringLiteral("yozora ni hikaru hoshi o miagete"),
     QStringLiteral("君の名前を呼んだ"), QStringLiteral("kimi no namae o yonda")},
    {"korean", QStringLiteral("우리 같이 걸어요"), QStringLiteral("uri gachi georeoyo"), QStringLiteral("사랑해요 너를"),
     QStringLiteral("saranghaeyo neoreul")},
};

QString modeName(RomanizationMode mode)
{
    switch (mode) {
    case RomanizationMode::off: return QStringLiteral("off");
    case RomanizationMode::belowEachLine: return QStringLiteral("below");
    case RomanizationMode::instead: return QStringLiteral("instead");
    }
    return {};
}

QRect sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).toAlignedRect();
}

void collectSweeps(QQuickItem* item, std::vector<const SweepLineItem*>& sweeps)
{
    if (const auto* sweep = qobject_cast<const SweepLineItem*>(item))
        sweeps.push_back(sweep);
    for (QQuickItem* child : item->childItems())
        collectSweeps(child, sweeps);
}

// The typeset sweep line showing `text`; null when there is none.
const SweepLineItem* sweepShowing(const PanelFixture& panel, const QString& text)
{
    std::vector<const SweepLineItem*> sweeps;
    collectSweeps(panel.view.rootObject(), sweeps);
    for (const SweepLineItem* sweep : sweeps)
        if (sweep->isVisible() && sweep->config().text == text && sweep->shape().natural > 20)
            return sweep;
    return nullptr;
}

// The visible text item showing `text`; null when there is none.
const QQuickItem* textShowing(const QQuickItem* item, const QString& text)
{
    if (!item->isVisible())
        return nullptr;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (const QQuickItem* child : item->childItems())
        if (const QQuickItem* found = textShowing(child, text))
            return found;
    return nullptr;
}

// A line half sung: lit on the left at `lit` or more, dim on the right between `dimFloor` and `dimCeiling`.
Checks halfLit(Checks checks, const QImage& image, const SweepLineItem& sweep, int lit, int dimFloor, int dimCeiling)
{
    const QRect line = sceneRect(sweep);
    const double natural = sweep.shape().natural;
    const QRect left(line.left(), line.top(), int(natural * 0.3), line.height());
    const QRect right(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height());
    return checks.above("lit start", Pixels::brightest(image, left), lit)
        .below("unsung end", Pixels::brightest(image, right), dimCeiling)
        .above("unsung end", Pixels::brightest(image, right), dimFloor);
}

// Paused half-way through the song's first line (sung in 1 s and 0.075 s a character, with the
// views' lead of 0.22 s), the romanization switched on while the line shows.
TEST(PanelRomanization, JapaneseAndKoreanInEachModeInTheBarAndTheCard)
{
    for (const QSize size : {QSize(600, 92), QSize(480, 420)}) {
        for (const Song& song : songs) {
            for (const RomanizationMode mode : {RomanizationMode::off, RomanizationMode::belowEachLine, RomanizationMode::instead}) {
                PanelFixture panel(size);
                const bool card = panel.state().layout().card();
                const QString name = QStringLiteral("romanize-%1-%2-%3").arg(card ? "card" : "bar", QLatin1String(song.name), modeName(mode));
                SCOPED_TRACE(name.toStdString());
                TrackInfo track = PanelFixture::song();
                track.id = QStringLiteral("spotify:track:romanize-") + QLatin1String(song.name);
                LyricLines lines = linesAt({{20, ""}, {30, ""}, {40, "See you"}});
                lines[0].text = song.line;
                lines[1].text = song.next;
                panel.play(paused, 20 + (1 + 0.075 * characterCount(song.line)) / 2 - 0.22, LyricsState::synced(lines, false), track);
                ASSERT_TRUE(PanelFixture::waitFor([&] { return sweepShowing(panel, song.line) != nullptr; }));
                panel.settings.setRomanization(mode);

                EXPECT_TRUE(panel.eventually(name, [&](const QImage& image) {
                    Checks checks;
                    const QString shown = mode == RomanizationMode::instead ? song.romanized : song.line;
                    const SweepLineItem* line = sweepShowing(panel, shown);
                    if (!line)
                        return checks.that(false, "the line typeset as shown");
                    // Paused, the text is dimmed to 0.6: lit text reaches about 150, unsung 0.38 of that.
                    checks = halfLit(checks, image, *line, 140, 40, 100);
                    const QRect lineRect = sceneRect(*line);
                    switch (mode) {
                    case RomanizationMode::off:
                        checks.that(!textShowing(panel.view.rootObject(), song.romanized) && !sweepShowing(panel, song.romanized),
                                    "no romanization shown");
                        checks.that(textShowing(panel.view.rootObject(), song.next) != nullptr, "the next line as written");
                        break;
                    case RomanizationMode::belowEachLine:
                        if (card) {
                            // A smaller line under the current row, sweeping with it, and one under the row to come.
                            const SweepLineItem* below = sweepShowing(panel, song.romanized);
                            if (!below)
                                return checks.that(false, "the romanization sweeping under the line");
                            checks.that(sceneRect(*below).top() >= lineRect.bottom() - 1, "the romanization under the line");
                            checks = halfLit(checks, image, *below, 90, 15, 70);
                            checks.that(textShowing(panel.view.rootObject(), song.nextRomanized) != nullptr, "the next row's romanization");
                        } else {
                            // The second row sweeps along with the line: at 0.75, lit about 115, unsung 44.
                            const SweepLineItem* second = sweepShowing(panel, song.romanized);
                            if (!second)
                                return checks.that(false, "the second row shows the romanization");
                            checks.that(sceneRect(*second).top() >= lineRect.bottom() - 2, "the romanization in the second row");
                            checks = halfLit(checks, image, *second, 90, 15, 70);
                            checks.that(!textShowing(panel.view.rootObject(), song.next), "the next line gave way");
                        }
                        break;
                    case RomanizationMode::instead:
                        checks.that(!sweepShowing(panel, song.line) && !textShowing(panel.view.rootObject(), song.line),
                                    "the line as written is gone");
                        if (const QQuickItem* next = textShowing(panel.view.rootObject(), song.nextRomanized))
                            checks.above("the next line romanized", Pixels::brightest(image, sceneRect(*next)), 30);
                        else
                            checks.that(false, "the next line romanized");
                        break;
                    }
                    return checks;
                }));
            }
        }
    }
}

} // namespace
