#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>

// Brightness checks on grabbed images. The panel's text is white over a dark, tinted background,
// so a pixel counts as bright as far as all three channels are: a tint alone does not count.
namespace Pixels {

inline int brightness(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

inline int brightest(const QImage& image, QRect area)
{
    int best = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, brightness(image.pixel(x, y)));
    return best;
}

// The row that holds the brightest pixel of the area.
inline int brightestRow(const QImage& image, QRect area)
{
    int best = -1;
    int row = area.top();
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (brightness(image.pixel(x, y)) > best) {
                best = brightness(image.pixel(x, y));
                row = y;
            }
    return row;
}

inline int countBrighterThan(const QImage& image, QRect area, int threshold)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += brightness(image.pixel(x, y)) > threshold;
    return count;
}

// Runs of columns that hold a pixel brighter than `threshold`: separate shapes side by side.
inline int brightColumnRuns(const QImage& image, QRect area, int threshold)
{
    int runs = 0;
    bool inRun = false;
    area = area.intersected(image.rect());
    for (int x = area.left(); x <= area.right(); ++x) {
        bool bright = false;
        for (int y = area.top(); y <= area.bottom() && !bright; ++y)
            bright = brightness(image.pixel(x, y)) > threshold;
        runs += bright && !inRun;
        inRun = bright;
    }
    return runs;
}

// Saves the image for a person to look at when TUNEWISP_TEST_SHOTS names a folder.
inline void keep(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("TUNEWISP_TEST_SHOTS");
    if (!folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Saves the picture a failed check saw, in TUNEWISP_TEST_SHOTS or else the working folder (the
// test's build folder), and says where.
inline QString keepFailed(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("TUNEWISP_TEST_SHOTS");
    const QString path = (folder.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(folder)) + QStringLiteral("/failed-") + name +
                         QStringLiteral(".png");
    image.save(path);
    return path;
}

} // namespace Pixels
