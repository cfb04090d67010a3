/*
 * Runs the "beat" command on raw float samples and checks its output, one JSON line per chunk. The
 * main test feeds the same chunks to a BeatAnalysis in this process and expects identical numbers.
 * The others cover reading from a file or standard input, the sample rate option and the errors,
 * including how many lines appear before a failure.
 */
#include "BeatAnalysis.h"
#include "CliRunner.h"
#include "Signals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Writes the lowest byte first whatever the host's byte order, since the bytes come from shifting
// the bit pattern.
QByteArray rawFloats(const std::vector<float>& samples)
{
    QByteArray bytes;
    for (float sample : samples) {
        const auto bits = std::bit_cast<std::uint32_t>(sample);
        for (int byte = 0; byte < 4; ++byte)
            bytes += char(bits >> (8 * byte) & 0xff);
    }
    return bytes;
}

// Both signals last 0.5 s; the loop runs over the kicks and indexes the tone, so the tone must not
// be shorter.
std::vector<float> music()
{
    std::vector<float> samples = Signals::kicks({0.05, 0.3}, 0.5);
    const std::vector<float> tone = Signals::tone(880, 0.5, 0.2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += tone[i];
    return samples;
}

TEST(CliBeat, PrintsTheAnalysersLevelsAfterEachChunk)
{
    const std::vector<float> samples = music();
    const CliResult r = runCli({"beat", "--chunk", "1000"}, rawFloats(samples));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 24); // 24000 samples
    // The order of keys has to be checked in the raw text, because QJsonObject returns its keys
    // sorted.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(R"({"bands":[)")));

    BeatAnalysis analysis;
    for (int chunk = 0; chunk < 24; ++chunk) {
        // The chunks must match those of the command, as samples short of a whole hop carry over:
        // 1000 samples make 3 hops of 256 and leave 232, so the next chunk makes 4. The time can
        // be constant because no printed value is a time.
        analysis.feed(std::span(samples).subspan(std::size_t(chunk) * 1000, 1000), Instant{});
        const QJsonObject levels = QJsonDocument::fromJson(lines[chunk].toUtf8()).object();
        ASSERT_EQ(levels.keys(), (QStringList{"bands", "beat", "level"}));
        const QJsonArray bands = levels["bands"].toArray();
        ASSERT_EQ(bands.size(), BeatAnalysis::bandCount);
        // Equality is exact, so the printed decimals must have enough digits to read back as the
        // same float.
        for (int b = 0; b < BeatAnalysis::bandCount; ++b)
            ASSERT_EQ(float(bands[b].toDouble()), analysis.bands()[b]) << "chunk " << chunk << " band " << b;
        ASSERT_EQ(float(levels["beat"].toDouble()), analysis.beat()) << "chunk " << chunk;
        ASSERT_EQ(float(levels["level"].toDouble()), analysis.level()) << "chunk " << chunk;
    }
}

TEST(CliBeat, ReadsAFileAtTheGivenRateWithAShortLastChunk)
{
    const std::vector<float> samples = Signals::tone(440, 600 / 44100.0, 0.5, 44100);
    QTemporaryDir dir;
    QFile file(dir.filePath("tone.f32"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rawFloats(samples));
    // Closing flushes the samples to disk before the command opens the file.
    file.close();

    const CliResult fromFile = runCli({"beat", "--rate", "44100", file.fileName()});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    // The default chunk length splits 600 samples into three, and each chunk prints one line.
    EXPECT_EQ(fromFile.out.count(u'\n'), 3);
    EXPECT_EQ(runCli({"beat", "--rate", "44100", "-"}, rawFloats(samples)).out, fromFile.out);
    // Leaving out the rate must change the result, which shows that the option reaches the
    // analysis.
    EXPECT_NE(runCli({"beat"}, rawFloats(samples)).out, fromFile.out);
    EXPECT_EQ(runCli({"beat"}, {}).out, QString());
}

// One failing call: linesBefore is the number of chunks printed before the error was met.
struct BadInput {
    const char* name;
    QStringList args;
    QByteArray input;
    int exitCode;
    const char* message;
    int linesBefore;
};

class CliBeatErrors : public testing::TestWithParam<BadInput> {};

TEST_P(CliBeatErrors, ExplainsTheProblem)
{
    const BadInput c = GetParam();
    const CliResult r = runCli(QStringList{"beat"} + c.args, c.input);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_THAT(r.err.toStdString(), testing::HasSubstr(c.message));
    EXPECT_EQ(r.out.count(u'\n'), c.linesBefore);
}

// Wrong arguments exit with 64 and unreadable or bad input with 2. Three samples and two stray
// bytes, in chunks of 2, still print two lines, the second for a single sample. The NaN is sample
// 3 counted from 0, so its whole chunk is withheld and only one line appears.
INSTANTIATE_TEST_SUITE_P(Cases, CliBeatErrors,
                         testing::Values(BadInput{"lowRate", {"--rate", "4000"}, {}, 64, "--rate must be", 0},
                                         BadInput{"rateNotANumber", {"--rate", "fast"}, {}, 64, "--rate must be", 0},
                                         BadInput{"emptyChunk", {"--chunk", "0"}, {}, 64, "--chunk must be", 0},
                                         BadInput{"fractionalChunk", {"--chunk", "2.5"}, {}, 64, "--chunk must be", 0},
                                         BadInput{"twoFiles", {"a", "b"}, {}, 64, "expected one FILE", 0},
                                         BadInput{"missingFile", {"/nonexistent/samples"}, {}, 2, "cannot read /nonexistent/samples", 0},
                                         BadInput{"partialSample", {"--chunk", "2"}, rawFloats({0.1f, 0.2f, 0.3f}) + "xy", 2, "ends inside a sample", 2},
                                         BadInput{"notANumber", {"--chunk", "2"}, rawFloats({0.1f, 0.2f, 0.3f, std::numeric_limits<float>::quiet_NaN()}), 2,
                                                  "sample 3 is not a finite number", 1}),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

} // namespace
