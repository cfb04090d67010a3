// Bilingual songs with the Second Line set to Translation, in the bar and in the card, checked by
// their pixels: the line half sung and lit as far as it is, its translation under it unlit and at
// full strength, in Japanese, Chinese and Arabic (lit from the right) with English translations,
// and an English song translated into Arabic.
#include "PanelFixture.h"

#include "Characters.h"

#include <gtest/gtest.h>

#include <vector>

using enum PlaybackState;

namespace {

struct Song {
    const char* name;
    QString line;
    QString translation;
    QString next;
    QString nextTranslation;
};

const Song songs[] = {
    {"japanese", QStringLiteral("夜空に光る星を見上げて"), QStringLiteral("Looking up at the stars in the night sky"),
     QStringLiteral("君の名前を呼んだ"), QStringLiteral("I called your name")},
    {"chinese", QStringLiteral("月亮代表我的心"), QStringLiteral("The moon stands for my heart"), QStringLiteral("你问我爱你有多深"),
     QStringLiteral("You ask how deep my love is")},
    {"arabic", QStringLiteral("أضئ قليلا من النور عبر الماء"), QStringLiteral("Shine a little light across the water"),
     QStringLiteral("وانتظر الصباح"), QStringLiteral("And wait for the morning")},
    {"english-to-arabic", QStringLiteral("Shine a little light across the water"), QStringLiteral("أضئ قليلا من النور عبر الماء"),
     QStringLiteral("And wait for the morning"), QStringLiteral("وانتظر الصباح")},
};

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

// The visible text item showing `text`, and how strongly it shows (its opacity and its parents');
// null when there is none.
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

// Where the text of a text item is drawn: its painted width from the side it is aligned to.
QRect inkOf(const QQuickItem& text)
{
    const QRect box = sceneRect(text);
    const int painted = int(text.property("contentWidth").toReal());
    const bool right = text.property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
    return right ? QRect(box.right() - painted, box.top(), painted, box.height()) : QRect(box.left(), box.top(), painted, box.height());
}

// Paused half-way through the song's first line (sung in 1 s and 0.075 s a character, with the
// views' lead of 0.22 s), the Second Line set to Translation while the line shows.
TEST(PanelTranslation, TheTranslationShowsUnderItsLineUnlitAndAtFullStrength)
{
    for (const QSize size : {QSize(600, 92), QSize(480, 420)}) {
        for (const Song& song : songs) {
            PanelFixture panel(size);
            const bool card = panel.state().card();
            const QString name = QStringLiteral("translation-%1-%2").arg(card ? "card" : "bar", QLatin1String(song.name));
            SCOPED_TRACE(name.toStdString());
            TrackInfo track = PanelFixture::song();
            track.id = QStringLiteral("spotify:track:bilingual-") + QLatin1String(song.name);
            LyricLines lines = linesAt({{20, ""}, {30, ""}, {40, "See you"}});
            lines[0].text = song.line;
            lines[0].translation = song.translation;
            lines[1].text = song.next;
            lines[1].translation = song.nextTranslation;
            panel.play(paused, 20 + (1 + 0.075 * characterCount(song.line)) / 2 - 0.22, LyricsState::synced(lines, false), track);
            ASSERT_TRUE(PanelFixture::waitFor([&] { return sweepShowing(panel, song.line) != nullptr; }));
            panel.settings.setSecondLine(SecondLine::translation);

            EXPECT_TRUE(panel.eventually(name, [&](const QImage& image) {
                Checks checks;
                const SweepLineItem* line = sweepShowing(panel, song.line);
                if (!line)
                    return checks.that(false, "the line typeset");
                // Paused, the text is dimmed to 0.6: lit text reaches about 150, unsung 0.38 of that.
                const QRect lineRect = sceneRect(*line);
                const double natural = line->shape().natural;
                const bool fromRight = song.line.isRightToLeft();
                const QRect start(lineRect.left() + int(fromRight ? natural * 0.7 : 0), lineRect.top(), int(natural * 0.3), lineRect.height());
                const QRect end(lineRect.left() + int(fromRight ? 0 : natural * 0.7), lineRect.top(), int(natural * 0.3), lineRect.height());
                checks.above("the line lit where it starts", Pixels::brightest(image, start), 140)
                    .below("the line unsung where it ends", Pixels::brightest(image, end), 100)
                    .above("the line unsung where it ends", Pixels::brightest(image, end), 40);

                checks.that(!sweepShowing(panel, song.translation), "the translation is no sweep");
                const QQuickItem* translation = textShowing(panel.view.rootObject(), song.translation);
                if (!translation)
                    return checks.that(false, "the translation shown");
                const QRect ink = inkOf(*translation);
                checks.that(ink.top() >= lineRect.bottom() - 2, "the translation under its line");
                // Unlit and at full strength: as bright at its end as at its start, and as the lit line.
                const QRect first(ink.left(), ink.top(), ink.width() / 3, ink.height());
                const QRect last(ink.right() - ink.width() / 3, ink.top(), ink.width() / 3, ink.height());
                checks.above("the translation's first third at full strength", Pixels::brightest(image, first), 140)
                    .above("the translation's last third at full strength", Pixels::brightest(image, last), 140);
                if (card) {
                    // The row to come carries its translation too, as faint as its line.
                    const QQuickItem* next = textShowing(panel.view.rootObject(), song.nextTranslation);
                    if (!next)
                        return checks.that(false, "the next row's translation");
                    checks.below("the next row's translation, faint", Pixels::brightest(image, inkOf(*next)), 110)
                        .above("the next row's translation, faint", Pixels::brightest(image, inkOf(*next)), 20);
                } else {
                    checks.that(!textShowing(panel.view.rootObject(), song.next), "the next line gave way");
                }
                return checks;
            }));

            // A line without a translation: the bar shows the next line, the card nothing under it.
            panel.settings.setSecondLine(SecondLine::nextLine);
            EXPECT_TRUE(panel.eventually(name + QStringLiteral("-next-line"), [&](const QImage&) {
                return Checks()
                    .that(!textShowing(panel.view.rootObject(), song.translation), "no translation with the Second Line on the next line")
                    .that(card || textShowing(panel.view.rootObject(), song.next) != nullptr, "the next line in the bar");
            }));
        }
    }
}

} // namespace
