#pragma once

#include "ArtworkBundle.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Loads a track's cover art and derives the overlay's backdrop, accent colour and brightness.
// Every failure (bad URL, network error, a body that is not an image, an oversize image) gives
// an absent bundle, silently: the caller then shows no artwork.
namespace Artwork {

using Completion = std::function<void(std::optional<ArtworkBundle>)>;

constexpr int backdropWidth = 180;
constexpr double backdropBlurSigma = 16;
// The backdrop is drawn square (cropped), so a cover thinner than 1:10 gives only its middle
// rows to the backdrop instead of an image thousands of pixels tall.
constexpr int maxBackdropHeight = 10 * backdropWidth;
constexpr qint64 maxDownloadBytes = 20 * 1024 * 1024;
constexpr qint64 maxPixels = 50'000'000;

// Fetches the cover at urlText (http, https, or file for local covers), then decodes and
// processes it on a worker thread. Call it on the main thread: completion runs there later,
// never before load returns. A caller that may be destroyed first should capture itself
// weakly (QPointer) in completion.
void load(const QString& urlText, Completion completion);

// The URL to fetch for urlText: an absolute http, https or file URL, else absent.
std::optional<QUrl> artworkUrl(const QString& urlText);

// The image in body, or absent when body is no image or one of more than maxPixels pixels
// (refused from its header, before the pixels are allocated).
std::optional<QImage> decode(const QByteArray& body);

// The size of the backdrop for a cover of coverSize: backdropWidth wide with the aspect kept,
// from 1 to maxBackdropHeight pixels tall.
QSize backdropSize(QSize coverSize);

// cover scaled to size, as premultiplied ARGB32 in sRGB.
QImage scaled(const QImage& cover, QSize size);

// The bundle derived from a decoded cover: absent only for a null cover (or when memory runs
// out). The accent and brightness describe the whole cover; the backdrop of a cover taller than
// 1:10 is its middle part.
std::optional<ArtworkBundle> process(const QImage& cover);

} // namespace Artwork
