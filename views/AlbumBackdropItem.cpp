/*
 * Paints the panel's backdrop: the blurred cover, drifting slowly and cross-faded with the one
 * before it, under layers that darken and tint it. Changes of drift or visibility lead to
 * refreshMotion, which starts or stops ticks on the shared frame clock, and each tick repaints and
 * then checks whether more are needed. The drift is computed from elapsed time, so the ticks set
 * how often it is redrawn and not how fast it moves.
 */
#include "AlbumBackdropItem.h"

#include "DriftPose.h"
#include "FrameClock.h"
#include "PaintBands.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

const QColor fallbackAccent = QColor::fromRgbF(0.62f, 0.52f, 1.0f, 1.0f);

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

AlbumBackdropItem::AlbumBackdropItem(QQuickItem* parent)
    : CoverItem([](const ArtworkBundle& art) { return art.blurred; }, fadeSeconds, 28, parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &AlbumBackdropItem::refreshMotion);
}

void AlbumBackdropItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The texture size does not alter the coordinates used for painting: Qt scales them, so the
    // drawing code works in the item's own size. An item without a size still gets a texture of
    // one pixel.
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    setTextureSize((newGeometry.size() * resolution).toSize().expandedTo(QSize(1, 1)));
}

void AlbumBackdropItem::setDrifting(bool drifting)
{
    if (m_drifting == drifting)
        return;
    // m_driftSeconds collects the finished stretches and m_drift times the current one. After 4 s
    // of drift and a stop, the next stretch goes on from 4 s, so the cover does not jump.
    m_drifting = drifting;
    if (drifting)
        m_drift.start();
    else if (m_drift.isValid())
        m_driftSeconds += m_drift.elapsed() / 1000.0;
    refreshMotion();
    emit driftingChanged();
}

// The drift and the cross-fade step on the panel's frame clock, in the frames of whatever else
// moves, and ask for none while the cover rests.
void AlbumBackdropItem::refreshMotion()
{
    // A fade runs even when the drift is off, and its interval is used when both are under way.
    const bool fading = fadeProgress() < 1;
    const bool moving = m_drifting && !cover().isNull();
    FrameClock& clock = FrameClock::shared();
    if (!isVisible() || (!fading && !moving))
        clock.stop(this);
    else
        clock.start(this, std::chrono::milliseconds(fading ? fadeIntervalMs : driftIntervalMs), FrameClock::Pace::about, [this] { tick(); });
}

void AlbumBackdropItem::tick()
{
    // The repaint is requested before the clock may be stopped, so the last step of a fade is
    // still drawn.
    update();
    refreshMotion();
}

void AlbumBackdropItem::drawArt(QPainter* painter, const QImage& image, double opacity) const
{
    if (image.isNull() || opacity <= 0)
        return;
    // The timer stays valid after a stop, so m_drifting is checked too; otherwise the stretch
    // already added would be counted twice.
    const double seconds = m_driftSeconds + (m_drifting && m_drift.isValid() ? m_drift.elapsed() / 1000.0 : 0);
    const DriftPose pose = driftPose(seconds);
    // A square 1.2 times the panel's longer side, so its edges never show as it moves.
    const double side = 1.2 * std::max(width(), height());
    painter->save();
    painter->setOpacity(opacity);
    // The painter applies these to the image in reverse order: offset first, then rotation, then
    // scale, about the centre of the item.
    painter->translate(width() / 2, height() / 2);
    painter->scale(pose.scale, pose.scale);
    painter->rotate(qRadiansToDegrees(pose.rotation));
    painter->translate(pose.offset);
    // Fill the square, keeping the cover's proportions.
    const QSizeF cover = QSizeF(image.size()).scaled(side, side, Qt::KeepAspectRatioByExpanding);
    painter->drawImage(QRectF(-cover.width() / 2, -cover.height() / 2, cover.width(), cover.height()), image);
    painter->restore();
}

void AlbumBackdropItem::paint(QPainter* painter)
{
    paintInBands(*painter, QRectF(0, 0, width(), height()), [this, painter] { paintLayers(painter); });
}

// Draws from the bottom up, so the order matters. The darkening over the covers runs from 0.12 for
// a black cover to 0.57 for a white one, and is 0.255 without art.
void AlbumBackdropItem::paintLayers(QPainter* painter) const
{
    // The art can be absent in two ways: no model gives a null pointer, and a model without art
    // gives an empty optional.
    const std::optional<ArtworkBundle>* art = model() ? &model()->art() : nullptr;
    const bool hasArt = art && art->has_value();
    const QColor accent = hasArt ? (*art)->accent : fallbackAccent;
    const QRectF bounds(0, 0, width(), height());

    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius(), radius());
    // Intersecting keeps a clip the caller has already set on the painter.
    painter->setClipPath(shape, Qt::IntersectClip);

    painter->fillRect(bounds, Qt::black);
    painter->fillRect(bounds, withAlpha(accent, 0.35));
    const double fade = fadeProgress();
    // Once the fade reaches 1 the previous cover has no opacity left, and drawArt returns before
    // doing any work.
    drawArt(painter, previousCover(), 1 - fade);
    drawArt(painter, cover(), fade);
    // Bright covers are darkened more.
    painter->fillRect(bounds, QColor::fromRgbF(0, 0, 0, float(hasArt ? (*art)->brightness * 0.45 + 0.12 : 0.255)));

    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.18f));
    shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.4f));
    painter->fillRect(bounds, shade);

    QRadialGradient glow(QPointF(0, 0), 260);
    glow.setColorAt(0, withAlpha(accent, 0.22));
    glow.setColorAt(1, withAlpha(accent, 0));
    painter->fillRect(bounds, glow);
}
