#include "BeatAnalysis.h"
#include "Signals.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int hop = BeatAnalysis::hop;
const Instant start{Seconds{1000}};

// Feeds samples hop by hop, with the wall clock following the stream, and returns the stream
// times of the onsets seen.
std::vector<double> feedInHops(BeatAnalysis& analysis, const std::vector<float>& samples)
{
    std::vector<double> onsets;
    for (std::size_t i = 0; i + hop <= samples.size(); i += hop) {
        const double before = analysis.lastBeat();
        analysis.feed(std::span(samples).subspan(i, hop), start + Seconds{analysis.audioTime()});
        if (analysis.lastBeat() != before)
            onsets.push_back(analysis.lastBeat());
    }
    return onsets;
}

TEST(BeatAnalysis, SilenceAfterSoundDecaysEverything)
{
    BeatAnalysis analysis;
    feedInHops(analysis, Signals::kicks({0.1, 0.6}, 0.7));
    feedInHops(analysis, Signals::tone(440, 0.5));
    ASSERT_GT(*std::max_element(analysis.bands().begin(), analysis.bands().end()), 0.5f);
    ASSERT_GT(analysis.level(), 0.5f);
    const Instant lastLoud = analysis.lastLoud();
    ASSERT_GT(lastLoud, start);

    feedInHops(analysis, Signals::silence(1.5));
    for (float band : analysis.bands())
        EXPECT_LT(band, 1e-4f);
    EXPECT_LT(analysis.beat(), 1e-3f);
    EXPECT_EQ(analysis.level(), 0.0f);
    // The last loud hop still held the end of the tone in its 1024-sample history.
    EXPECT_LT(analysis.lastLoud() - lastLoud, Seconds{0.03});
}

TEST(BeatAnalysis, SteadyToneReadsTwoDecibelsBelowItsReference)
{
    // Bin 75 of 1024 at 48 kHz lies in the middle of band 24 (bins 69 to 81).
    BeatAnalysis analysis;
    feedInHops(analysis, Signals::tone(75 * 46.875, 3.0));
    const float expected = (28.0f / 30.0f) * (28.0f / 30.0f);
    EXPECT_NEAR(analysis.bands()[24], expected, 2e-3);
    for (int b = 0; b < BeatAnalysis::bandCount; ++b) {
        if (b != 24) {
            EXPECT_LT(analysis.bands()[b], expected) << "band " << b;
        }
    }
    EXPECT_NEAR(analysis.level(), std::min(6 * 0.5 / std::sqrt(2.0), 1.0), 1e-3);
}

TEST(BeatAnalysis, OnsetsAreAtLeast0_22SecondsApartInStreamTime)
{
    BeatAnalysis analysis;
    // Pairs of kicks 0.2 s and 0.25 s apart, with a second of quiet between the pairs.
    const std::vector<double> kicks{0.5, 0.7, 2.0, 2.25, 3.5, 3.7, 5.0, 5.25};
    const std::vector<double> onsets = feedInHops(analysis, Signals::kicks(kicks, 6.0));
    ASSERT_FALSE(onsets.empty());
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_GT(onsets[i] - onsets[i - 1], 0.22) << "onsets at " << onsets[i - 1] << " and " << onsets[i];

    const auto onsetsBetween = [&](double from, double to) {
        return std::count_if(onsets.begin(), onsets.end(), [&](double t) { return t >= from && t < to; });
    };
    for (double kick : kicks)
        EXPECT_GE(onsetsBetween(kick - 0.2, kick + 0.3), 1) << "kick at " << kick;
    // Each kick of a pair 0.25 s apart starts its own onset, right after it sounds.
    for (double kick : {2.0, 2.25, 5.0, 5.25})
        EXPECT_EQ(onsetsBetween(kick, kick + 0.05), 1) << "kick at " << kick;
    // The second kick 0.2 s after the first falls inside the lock-out.
    for (double kick : {0.7, 3.7})
        EXPECT_EQ(onsetsBetween(kick, kick + 0.02), 0) << "kick at " << kick;
}

TEST(BeatAnalysis, LargeFeedSkipsTheBacklogAndKeepsTheRest)
{
    std::vector<float> ramp(5000);
    std::iota(ramp.begin(), ramp.end(), 0.0f);
    BeatAnalysis analysis;
    analysis.feed(ramp, start);

    // k = 4864, the last multiple of 256; the skip resumes at 3840 with the 1024 samples before it
    // as history, and 4 hops then consume up to k.
    EXPECT_EQ(analysis.pendingCount(), 5000u - 4864u);
    EXPECT_NEAR(analysis.audioTime(), 4864.0 / 48000.0, 1e-12);
    for (int n = 0; n < BeatSpectrum::size; ++n)
        ASSERT_EQ(analysis.ring()[n], float(3840 + n)) << n;
}

TEST(BeatAnalysis, SmallFeedsRunWholeHopsAndKeepTheRemainder)
{
    BeatAnalysis analysis;
    analysis.feed(Signals::tone(440, 700 / 48000.0), start);
    EXPECT_EQ(analysis.pendingCount(), 700u - 2 * 256u);
    EXPECT_NEAR(analysis.audioTime(), 512 / 48000.0, 1e-12);
    analysis.feed(Signals::tone(440, 68 / 48000.0), start);
    EXPECT_EQ(analysis.pendingCount(), 0u);
    EXPECT_NEAR(analysis.audioTime(), 768 / 48000.0, 1e-12);
    analysis.feed({}, start);
    EXPECT_NEAR(analysis.audioTime(), 768 / 48000.0, 1e-12);
}

TEST(BeatAnalysis, SampleRateChangeRebuildsTheBandsBeforeTheNextHop)
{
    BeatAnalysis analysis;
    analysis.feed(Signals::tone(440, 256 / 48000.0), start);
    EXPECT_EQ(analysis.bandBins()[31], (BandLayout::BinRange{248, 298}));

    analysis.setSampleRate(44100);
    analysis.setSampleRate(7999); // ignored
    EXPECT_EQ(analysis.sampleRate(), 44100.0f);
    analysis.feed(Signals::tone(440, 256 / 44100.0, 0.5, 44100), start);
    EXPECT_EQ(analysis.bandBins()[31], (BandLayout::BinRange{270, 325}));
    EXPECT_NEAR(analysis.audioTime(), 256 / 48000.0 + 256 / 44100.0, 1e-12);
}

} // namespace
