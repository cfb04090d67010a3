/*
 * Compares window values and the power spectrum with a plain DFT summed in double precision, so
 * the reference shares no transform code with the class under test.
 */
#include "BeatSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr int N = BeatSpectrum::size;

// Bin k of the plain DFT of the windowed block, straight from the definition, in double precision.
std::complex<double> plainBin(const BeatSpectrum::Block& block, int k)
{
    std::complex<double> sum;
    for (int n = 0; n < N; ++n) {
        const double w = 0.8165 * (1 - std::cos(2 * std::numbers::pi * n / N));
        sum += block[n] * w * std::polar(1.0, -2 * std::numbers::pi * k * n / N);
    }
    return sum;
}

TEST(BeatSpectrum, WindowIsTheNormalisedHann)
{
    EXPECT_FLOAT_EQ(BeatSpectrum::window(0), 0);
    EXPECT_FLOAT_EQ(BeatSpectrum::window(N / 2), 2 * 0.8165f);
    EXPECT_FLOAT_EQ(BeatSpectrum::window(N / 4), 0.8165f);
}

TEST(BeatSpectrum, PowersAreFourTimesThePlainDftWithDcAndNyquistPackedInBinZero)
{
    BeatSpectrum::Block block;
    // Puts power in bin 0, bin 7, the Nyquist bin and, with 75.3 cycles, between bins 75 and 76.
    for (int n = 0; n < N; ++n)
        block[n] = float(0.25 + 0.5 * std::cos(2 * std::numbers::pi * 75.3 * n / N) + 0.1 * std::sin(2 * std::numbers::pi * 7 * n / N) + (n % 2 ? -0.05 : 0.05));
    BeatSpectrum spectrum;
    BeatSpectrum::Powers powers;
    spectrum.powerSpectrum(block, powers);

    for (int k : {1, 6, 7, 8, 74, 75, 76, 300, 511}) {
        const double expected = 4 * std::norm(plainBin(block, k));
        EXPECT_NEAR(powers[k], expected, 1e-4 * expected + 1e-3) << "bin " << k;
    }
    // Bin 0 holds the sum of both powers: the 0.25 offset gives about 175,000 and the 0.05
    // alternation about 7,000, so dropping Nyquist would miss by some 4%, far beyond the 1e-4
    // tolerance.
    const double packed = 4 * (std::norm(plainBin(block, 0)) + std::norm(plainBin(block, N / 2)));
    EXPECT_NEAR(powers[0], packed, 1e-4 * packed);
}

} // namespace
