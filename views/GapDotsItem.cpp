/*
 * Paints a row of three dots whose fill, glow and swell all derive from one progress value. A
 * setter that sees a real change emits changed(), which the constructor ties to refresh(); that
 * updates the implicit width and, while the item shows, schedules a repaint. Qt Quick later calls
 * paint(), which runs paintRow() once for each band.
 */
#include "GapDotsItem.h"

#include "GapDots.h"
#include "PaintBands.h"

#include <QPainter>
#include <QRadialGradient>

GapDotsItem::GapDotsItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GapDotsItem::changed, this, &GapDotsItem::refresh);
    // Hidden under the beat bars the dots go on filling unseen; they draw again once they show.
    connect(this, &QQuickItem::visibleChanged, this, &GapDotsItem::refresh);
    setImplicitSize(gapDotsRow(m_ui).width(), 0);
}

void GapDotsItem::refresh()
{
    // Comes before the visibility test, so the width follows the ui scale even while the dots are
    // hidden.
    setImplicitWidth(gapDotsRow(m_ui).width());
    if (isVisible())
        update();
}

void GapDotsItem::setProgress(double progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit changed();
}

void GapDotsItem::setAccent(const QColor& accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    emit changed();
}

void GapDotsItem::setUi(double ui)
{
    if (m_ui == ui)
        return;
    m_ui = ui;
    emit changed();
}

void GapDotsItem::paint(QPainter* painter)
{
    paintInBands(*painter, QRectF(0, 0, width(), height()), [this, painter] { paintRow(painter); });
}

// Leaves its translate and scale on the painter: the save and restore around each band in
// paintInBands() keep them from adding up from one band to the next.
void GapDotsItem::paintRow(QPainter* painter) const
{
    const GapDotsRow row = gapDotsRow(m_ui);
    const double pulse = gapPulse(m_progress);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The row swells about its left end, vertically centred.
    painter->translate(0, height() / 2);
    painter->scale(pulse, pulse);
    const std::array<GapDot, 3> dots = gapDots(m_progress);
    for (int i = 0; i < 3; ++i) {
        const GapDot& dot = dots[std::size_t(i)];
        const QPointF centre(row.centre(i), 0);
        const double r = row.diameter / 2 * dot.scale;
        const double glowRadius = row.glowRadius;
        if (dot.glow > 0) {
            QRadialGradient glow(centre, r + glowRadius);
            QColor inner = m_accent;
            inner.setAlphaF(float(dot.glow * m_accent.alphaF()));
            QColor outer = m_accent;
            outer.setAlphaF(0);
            // The fade starts at the dot's own edge: with r 3 and a glow radius of 6, the accent
            // sits at 3 / 9, a third of the way out, and thins to clear at 1. The dot is painted
            // over the flat colour inside that stop.
            glow.setColorAt(r / (r + glowRadius), inner);
            glow.setColorAt(1, outer);
            painter->setBrush(glow);
            painter->drawEllipse(centre, r + glowRadius, r + glowRadius);
        }
        painter->setBrush(QColor::fromRgbF(1, 1, 1, float(dot.opacity)));
        painter->drawEllipse(centre, r, r);
    }
}
