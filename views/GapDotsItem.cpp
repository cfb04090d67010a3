/*
 * Paints a row of three dots whose sizes, glow and opacity come from gapDots and whose overall
 * swell comes from gapPulse, both fed with the same progress. A setter that sees a new value
 * stores it and emits changed, which the constructor ties to a repaint.
 */
#include "GapDotsItem.h"

#include "GapDots.h"

#include <QPainter>
#include <QRadialGradient>

GapDotsItem::GapDotsItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // One connection serves the three properties, so a new setter needs only to emit changed.
    connect(this, &GapDotsItem::changed, this, [this] { update(); });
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
    const double diameter = 10 * m_ui;
    const double spacing = 9 * m_ui;
    const double glowRadius = 6 * m_ui;
    const double pulse = gapPulse(m_progress);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The row swells about its left end, vertically centred.
    painter->translate(0, height() / 2);
    painter->scale(pulse, pulse);
    const std::array<GapDot, 3> dots = gapDots(m_progress);
    for (int i = 0; i < 3; ++i) {
        const GapDot& dot = dots[std::size_t(i)];
        // Room for one glow is left before the first dot: at m_ui 1 the centres are at 11, 30 and
        // 49.
        const QPointF centre(glowRadius + diameter / 2 + i * (diameter + spacing), 0);
        const double r = diameter / 2 * dot.scale;
        if (dot.glow > 0) {
            QRadialGradient glow(centre, r + glowRadius);
            QColor inner = m_accent;
            inner.setAlphaF(float(dot.glow * m_accent.alphaF()));
            QColor outer = m_accent;
            outer.setAlphaF(0);
            // Full strength sits at the dot's rim and fades to nothing at the glow's edge; with r
            // 5 and glowRadius 6 the rim is at 5/11, about 0.45.
            glow.setColorAt(r / (r + glowRadius), inner);
            glow.setColorAt(1, outer);
            painter->setBrush(glow);
            painter->drawEllipse(centre, r + glowRadius, r + glowRadius);
        }
        painter->setBrush(QColor::fromRgbF(1, 1, 1, float(dot.opacity)));
        painter->drawEllipse(centre, r, r);
    }
}
