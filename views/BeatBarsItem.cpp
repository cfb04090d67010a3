/*
 * Feeds the painted bars from a stored copy of the beat levels. A clock tick, a new model or a
 * switch of running ends in readLevels, which replaces the copy and asks for a repaint; paint lays
 * the bars out from it without asking the model.
 */
#include "BeatBarsItem.h"

#include "BeatCondition.h"
#include "FrameClock.h"
#include "PaintBands.h"

#include <QPainter>

#include <algorithm>

BeatBarsItem::BeatBarsItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &BeatBarsItem::shapeChanged, this, [this] { update(); });
    connect(this, &QQuickItem::visibleChanged, this, &BeatBarsItem::refreshMotion);
    m_bars.reserve(64);
    readLevels();
}

void BeatBarsItem::setModel(PlayerModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    readLevels();
    emit modelChanged();
}

void BeatBarsItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    refreshMotion();
    // Shows the present levels without waiting for a tick.
    readLevels();
    emit runningChanged();
}

void BeatBarsItem::refreshMotion()
{
    FrameClock& clock = FrameClock::shared();
    // A hidden item leaves the clock; the visibleChanged connection brings it back.
    if (m_running && isVisible())
        clock.start(this, std::chrono::milliseconds(frameIntervalMs), FrameClock::Pace::about, [this] { readLevels(); });
    else
        clock.stop(this);
}

void BeatBarsItem::readLevels()
{
    const AudioBeat::Levels levels = m_model ? m_model->beatLevels() : AudioBeat::Levels{};
    m_levels = levelsLive(levels, wallClockNow()) ? levels : AudioBeat::Levels{};
    update();
}

void BeatBarsItem::paint(QPainter* painter)
{
    layoutBeatBars(m_levels.bands, m_levels.beat, m_kick, size(), m_barWidth, m_spacing, m_bars);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const double fadeFrom = m_fadeStart * width();
    const double fadeLength = width() - fadeFrom;
    paintInBands(*painter, QRectF(0, 0, width(), height()), [&] {
        for (const BeatBar& bar : m_bars) {
            const double centre = bar.x + bar.width / 2;
            // With width 200 and m_fadeStart 0.75 the fade starts at 150, so a bar centred at 175
            // gets 1 - 25/50 = 0.5. At m_fadeStart 1 the length is 0 and the division is skipped.
            const double fade = fadeLength > 0 && centre > fadeFrom ? std::max(1 - (centre - fadeFrom) / fadeLength, 0.0) : 1;
            painter->setBrush(QColor::fromRgbF(1, 1, 1, float(bar.opacity * fade)));
            painter->drawRoundedRect(QRectF(bar.x, bar.y, bar.width, bar.height), bar.width / 2, bar.width / 2);
        }
    });
}
