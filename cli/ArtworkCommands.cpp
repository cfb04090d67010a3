/*
 * Loads one cover image, waits for the result and prints it as a single JSON object. The argument
 * is first turned into a URL: text with a known scheme passes through unchanged, and anything else
 * is taken as a file path. The loader answers through a callback, which a local event loop turns
 * into a blocking call. The optional backdrop is saved before the JSON is printed, so a failed
 * save leaves standard output empty.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"
#include "JsonWriter.h"

#include "Artwork.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace {

// Tests for three schemes instead of for any scheme, so that C:/covers/a.png, whose scheme parses
// as "c", still counts as a path.
bool isUrl(const QString& source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"file";
}

std::optional<ArtworkBundle> loadAndWait(const QString& urlText)
{
    std::optional<ArtworkBundle> result;
    // The callback writes to locals by reference, which holds because this function does not
    // return until the loop has quit. The callback has to arrive while exec runs: quit does
    // nothing to a loop that has not started.
    QEventLoop loop;
    Artwork::load(urlText, [&](std::optional<ArtworkBundle> bundle) {
        result = std::move(bundle);
        loop.quit();
    });
    loop.exec();
    return result;
}

// Colour components are stored with 16 bits: four decimals say all there is.
QByteArray component(float value)
{
    // For example, 128/255 = 0.50196 becomes 5019.6, rounds to 5020 and prints as 0.502.
    return Json::number(std::round(value * 1e4) / 1e4);
}

QByteArray bundleJson(const ArtworkBundle& bundle)
{
    return Json::ObjectWriter()
        .field("accent", Json::array({component(bundle.accent.redF()), component(bundle.accent.greenF()), component(bundle.accent.blueF())}))
        .field("brightness", bundle.brightness)
        .field("width", bundle.image.width())
        .field("height", bundle.image.height())
        .field("blurredWidth", bundle.blurred.width())
        .field("blurredHeight", bundle.blurred.height())
        .finish();
}

} // namespace

int runArtwork(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Load a cover image the way the overlay does and print its accent colour (sRGB, 0...1), brightness and sizes as JSON."));
    const QCommandLineOption writeBlurredOption(QStringLiteral("write-blurred"),
                                                QStringLiteral("Also save the blurred backdrop to PATH (format from the suffix: .png, .jpg)."),
                                                QStringLiteral("PATH"));
    parser.addOption(writeBlurredOption);
    parser.addPositionalArgument(QStringLiteral("FILE|URL"), QStringLiteral("A cover image file, or an http, https or file URL."));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return CommandLine::fail(exitUsage, QStringLiteral("artwork needs exactly one FILE or URL, got %1").arg(positional.size()));

    const QString source = positional[0];
    QString urlText = source;
    if (!isUrl(source)) {
        // Opened only to find out whether it can be read, so that a missing file gives the
        // system's own message and exitFailure instead of exitNothingFound.
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return CommandLine::fail(exitFailure, QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
        // Full encoding keeps characters with a meaning in URLs inside the path: "a #1.png" ends
        // in a%20%231.png.
        urlText = QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()).toString(QUrl::FullyEncoded);
    }

    const std::optional<ArtworkBundle> bundle = loadAndWait(urlText);
    if (!bundle)
        return CommandLine::fail(exitNothingFound, QStringLiteral("no artwork from %1 (not an image, unreachable, or too large)").arg(source));
    if (parser.isSet(writeBlurredOption)) {
        const QString path = parser.value(writeBlurredOption);
        if (!bundle->blurred.save(path))
            return CommandLine::fail(exitFailure, QStringLiteral("cannot write the backdrop to %1 (is the suffix an image format?)").arg(path));
    }
    QTextStream(stdout) << bundleJson(*bundle) << '\n';
    return exitOk;
}
