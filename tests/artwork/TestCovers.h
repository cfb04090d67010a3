#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>

// Covers generated for the artwork tests and benchmarks.
namespace TestCovers {

inline QImage solid(QColor color, int width = 64, int height = 64)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Looks like a photograph: a sky gradient, a sun, two hills, and sensor noise. Its edges are
// light at the top and dark at the bottom, so a blur that darkens borders shows.
inline QImage photographLike(int side = 640)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0, QColor(250, 170, 90));
    sky.setColorAt(0.55, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(40, 60, 120));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(side * 0.7, side * 0.3, side * 0.12);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    painter.fillRect(image.rect(), sun);
    QPainterPath hills;
    hills.moveTo(0, side * 0.7);
    hills.cubicTo(side * 0.3, side * 0.5, side * 0.5, side * 0.9, side, side * 0.65);
    hills.lineTo(side, side);
    hills.lineTo(0, side);
    painter.fillPath(hills, QColor(40, 110, 50));
    painter.end();

    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 6);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const auto grain = [&](int channel) { return std::clamp(int(channel + noise(random)), 0, 255); };
            line[x] = qRgb(grain(qRed(line[x])), grain(qGreen(line[x])), grain(qBlue(line[x])));
        }
    }
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

} // namespace TestCovers
