/*
 * Feeds raw audio samples through a beat analyser chunk by chunk and prints its levels as one JSON
 * line per chunk. Each round reads the bytes of one chunk, decodes them into a reused buffer,
 * feeds them and prints. A chunk shorter than requested marks the end of the input, and its whole
 * samples still count. The analyser keeps its state between chunks, so the order of the samples
 * matters and the sample rate is set before the first feed.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "ExitCode.h"

#include "BeatAnalysis.h"

#include <QFile>
#include <QTextStream>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The defaults are text because parser.value returns them in place of a missing flag; they then
// pass the same checks as typed values.
const QCommandLineOption rateOption(QStringLiteral("rate"), QStringLiteral("Sample rate in Hz, at least 8000 (default 48000)."), QStringLiteral("R"),
                                    QStringLiteral("48000"));
const QCommandLineOption chunkOption(QStringLiteral("chunk"), QStringLiteral("Samples per feed (default 256)."), QStringLiteral("N"),
                                     QStringLiteral("256"));

// The shortest text that reads back as the same float.
void appendFloat(QByteArray& out, float value)
{
    // Large enough for any float: a sign, nine digits, a point and an exponent come to 15
    // characters.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end - text);
}

// Writes floats directly, since widening to double first would lengthen them: 0.1f would print as
// 0.10000000149011612.
QByteArray levelsJson(const BeatAnalysis& analysis)
{
    QByteArray out = R"({"bands":[)";
    for (int b = 0; b < BeatAnalysis::bandCount; ++b) {
        if (b > 0)
            out += ',';
        appendFloat(out, analysis.bands()[b]);
    }
    out += R"(],"beat":)";
    appendFloat(out, analysis.beat());
    out += R"(,"level":)";
    appendFloat(out, analysis.level());
    out += "}\n";
    return out;
}

// Reads up to bytes from file, fewer only at the end of the input, in bounded pieces so a large
// chunk costs memory only as its data arrives.
QByteArray readUpTo(QFile& file, qint64 bytes)
{
    QByteArray data;
    while (data.size() < bytes) {
        // Each piece is at most 65536 bytes. The default chunk asks for 1024 bytes at once, while
        // a chunk of 1048576 samples takes at least 64 reads. A pipe may deliver less than asked,
        // hence the loop.
        const QByteArray piece = file.read(std::min<qint64>(bytes - data.size(), 1 << 16));
        if (piece.isEmpty())
            break;
        data += piece;
    }
    return data;
}

// Decodes little-endian float32 samples; false at the first one that is not a finite number.
bool decodeSamples(const QByteArray& data, std::vector<float>& samples, qint64 firstIndex, QString* error)
{
    // The division drops one to three trailing bytes, which runBeat reports.
    samples.resize(std::size_t(data.size() / 4));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::uint32_t bits = 0;
        // Goes from the last byte to the first, so the result does not depend on the machine's
        // byte order: 00 00 80 3F gives 0x3F800000, which is 1.0. The cast to an unsigned byte
        // stops a negative char from setting the higher bits.
        for (int byte = 3; byte >= 0; --byte)
            bits = bits << 8 | std::uint8_t(data[qsizetype(i * 4) + byte]);
        samples[i] = std::bit_cast<float>(bits);
        if (!std::isfinite(samples[i])) {
            *error = QStringLiteral("sample %1 is not a finite number").arg(firstIndex + qint64(i));
            return false;
        }
    }
    return true;
}

} // namespace

int runBeat(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Run the beat analyser over raw little-endian float32 mono samples and print the levels "
                                                    "after each chunk as one JSON object per line."));
    parser.addOption(rateOption);
    parser.addOption(chunkOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Raw samples; standard input when absent or -."), QStringLiteral("[FILE|-]"));
    int code = exitOk;
    if (!CommandLine::parse(parser, args, &code))
        return code;

    const std::optional<double> rate = CommandLine::number(parser.value(rateOption));
    if (!rate || *rate < 8000 || *rate > 1e7)
        return CommandLine::fail(exitUsage, QStringLiteral("--rate must be a number of Hz from 8000 to 10000000, got '%1'").arg(parser.value(rateOption)));
    bool chunkOk = false;
    const qint64 chunk = parser.value(chunkOption).toLongLong(&chunkOk);
    // The upper limit keeps chunk * 4 at or below 2^32 bytes, far inside qint64.
    if (!chunkOk || chunk < 1 || chunk > (qint64(1) << 30))
        return CommandLine::fail(exitUsage, QStringLiteral("--chunk must be a whole number of samples from 1 to 1073741824, got '%1'").arg(parser.value(chunkOption)));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return CommandLine::fail(exitUsage, QStringLiteral("expected one FILE, got %1 arguments").arg(positional.size()));

    QFile file;
    const QString path = positional.value(0);
    const bool fromStdin = path.isEmpty() || path == u"-";
    if (!(fromStdin ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(path), file.open(QIODevice::ReadOnly))))
        return CommandLine::fail(exitFailure, QStringLiteral("cannot read %1: %2").arg(fromStdin ? QStringLiteral("standard input") : path, file.errorString()));

    BeatAnalysis analysis;
    analysis.setSampleRate(float(*rate));
    std::vector<float> samples;
    // Whole samples fed so far. It makes the sample numbers in error messages count from the start
    // of the stream, not of the chunk.
    qint64 consumed = 0;
    for (;;) {
        const QByteArray data = readUpTo(file, chunk * 4);
        QString error;
        if (!decodeSamples(data, samples, consumed, &error))
            return CommandLine::fail(exitFailure, error);
        // Empty when the input ended exactly at a chunk boundary; that last round must not print a
        // line.
        if (!samples.empty()) {
            // The stream's own clock stands in for the wall clock; only lastLoud uses it.
            analysis.feed(samples, Instant{Seconds{analysis.audioTime()}});
            const QByteArray line = levelsJson(analysis);
            std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
            consumed += qint64(samples.size());
        }
        // Only the last read can leave a remainder, because a full one is a multiple of 4. With
        // 1030 bytes and the default chunk, the second round gets 6 bytes, feeds one sample and
        // then reports 2 bytes left over after 257 samples.
        if (data.size() % 4 != 0)
            return CommandLine::fail(exitFailure, QStringLiteral("the input ends inside a sample: %1 bytes left over after %2 samples").arg(data.size() % 4).arg(consumed));
        if (data.size() < chunk * 4)
            break;
    }
    std::fflush(stdout);
    return exitOk;
}
