/*
 * Shows a frameless window that paints either a picture or a gradient. loadPicture() turns a
 * missing or unreadable file into a null image, and paintEvent() takes a null image as the sign to
 * draw the gradient, so a failed load needs no other handling.
 */
#include "DemoBackdrop.h"

#include "DemoLog.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

DemoBackdrop::DemoBackdrop(const QSizeF& size, QScreen* screen, QImage picture)
    : m_picture(std::move(picture))
{
    setFlag(Qt::FramelessWindowHint);
    setTitle(QStringLiteral("Backdrop"));
    setScreen(screen);
    const QSize whole = size.toSize();
    // The screen's geometry is in desktop coordinates, so the window lands on the chosen screen
    // even where that does not begin at 0,0.
    const QPoint centre = screen->geometry().center();
    setGeometry(QRect(centre - QPoint(whole.width() / 2, whole.height() / 2), whole));
}

QImage DemoBackdrop::loadPicture(const std::optional<QString>& path)
{
    if (!path)
        return {};
    QImageReader reader(*path);
    QImage picture = reader.read();
    if (picture.isNull())
        qCWarning(demoLog).noquote() << "the backdrop shows the gradient: cannot load" << *path << "-" << reader.errorString();
    return picture;
}

void DemoBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area(QPointF(0, 0), size());
    if (!m_picture.isNull()) {
        // Fill the window, keeping the aspect: the scaled picture's overflow is cut off evenly.
        const QSizeF scaled = QSizeF(m_picture.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        // A 1920x1080 picture in an 800x800 window scales to about 1422x800; centring it leaves
        // about 311 pixels outside the window on the left and on the right.
        const QRectF target(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture);
        return;
    }
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, QColor::fromRgbF(0.059f, 0.102f, 0.192f));
    gradient.setColorAt(1, QColor::fromRgbF(0.110f, 0.176f, 0.322f));
    painter.fillRect(area, gradient);
}
