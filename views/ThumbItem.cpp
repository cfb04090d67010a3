/*
 * Paints a cover as a rounded, shadowed tile and repaints it while a fade runs. A new cover
 * registers a tick with the shared FrameClock; each tick asks for a repaint, and painting reads
 * the fade's progress afresh. Layers go from back to front: shadow, clipped content, edge.
 */
#include "ThumbItem.h"

#include "FrameClock.h"
#include "GlyphItem.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ThumbItem::ThumbItem(QQuickItem* parent)
    : CoverItem([](const ArtworkBundle& art) { return art.image; }, fadeSeconds, 15, parent)
{
}

void ThumbItem::coverChanged()
{
    FrameClock::shared().start(this, fadeInterval, FrameClock::Pace::about, [this] {
        update();
        // Checked after update(), so the finished fade still gets its last repaint before the
        // ticks end.
        if (fadeProgress() >= 1)
            FrameClock::shared().stop(this);
    });
}

void ThumbItem::paint(QPainter* painter)
{
    const QRectF tile = QRectF(0, 0, width(), height()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    if (tile.width() <= 0)
        return;
    const double side = tile.width();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // A soft shadow: a few widening rounded layers of faint black, a little below the tile.
    const double blur = std::min(0.05 * side, 6.0);
    // The caps of 6 and 2 add up to shadowRoom, 8, so the widest layer, moved down, still ends
    // within the item.
    const double drop = std::min(0.02 * side, 2.0);
    painter->setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        const double grow = blur * i / 4;
        painter->setBrush(QColor::fromRgbF(0, 0, 0, 0.3f / 4));
        painter->drawRoundedRect(tile.translated(0, drop).adjusted(-grow, -grow, grow, grow), radius() + grow, radius() + grow);
    }

    QPainterPath shape;
    shape.addRoundedRect(tile, radius(), radius());
    painter->save();
    painter->setClipPath(shape);
    const auto drawCover = [&](const QImage& cover, double opacity) {
        if (cover.isNull() || opacity <= 0)
            return;
        // Fills the tile and leaves the excess to the clip: a 200 by 100 image on a 40 by 40 tile
        // becomes 80 by 40, losing 20 on each side.
        const QSizeF fill = QSizeF(cover.size()).scaled(tile.size(), Qt::KeepAspectRatioByExpanding);
        painter->setOpacity(opacity);
        painter->drawImage(QRectF(tile.center() - QPointF(fill.width() / 2, fill.height() / 2), fill), cover);
    };
    const double fade = fadeProgress();
    const double coverShown = cover().isNull() ? 0 : fade;
    // Without a cover: a faint tile with a note.
    if (coverShown < 1) {
        painter->setOpacity(1 - coverShown);
        painter->fillRect(tile, QColor::fromRgbF(1, 1, 1, 0.08f));
        const double glyph = 0.33 * side;
        painter->save();
        painter->translate(tile.center());
        painter->scale(glyph, glyph);
        painter->fillPath(GlyphItem::shape(QStringLiteral("music.note")), QColor::fromRgbF(1, 1, 1, 0.45f));
        painter->restore();
    }
    // The old cover is drawn only when no new one came, fading out over the note.
    drawCover(previousCover(), cover().isNull() ? 1 - fade : 0);
    drawCover(cover(), coverShown);
    // Drops the clip and the opacity too, which would otherwise cut and dim the edge.
    painter->restore();

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.12f), 0.5));
    painter->drawRoundedRect(tile.adjusted(0.25, 0.25, -0.25, -0.25), radius(), radius());
}
