/*
 * Checks RealFft against a DFT summed term by term in double precision. The helpers build noise,
 * impulses and cosines, which one test runs through a fresh transform per case, comparing bins 0
 * to size / 2. A second test reuses one transform object to show that earlier input does not leak
 * into a later result.
 */
#include "RealFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

// X[k] straight from the definition, in double precision.
std::complex<double> plainBin(const std::vector<float>& samples, int k)
{
    std::complex<double> sum;
    const int n = int(samples.size());
    for (int i = 0; i < n; ++i)
        sum += double(samples[i]) * std::polar(1.0, -2 * std::numbers::pi * double(k) * i / n);
    return sum;
}

std::vector<float> noise(int size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> sample(-1, 1);
    std::vector<float> samples(size);
    for (float& s : samples)
        s = sample(random);
    return samples;
}

std::vector<float> impulse(int size, int at)
{
    std::vector<float> samples(size, 0.0f);
    samples[at] = 1;
    return samples;
}

// With cycles equal to size / 2 the samples alternate between offset + 1 and offset - 1. With 0
// cycles they are all offset + 1, so an offset of 0.5 gives the constant 1.5.
std::vector<float> cosine(int size, double cycles, double offset)
{
    std::vector<float> samples(size);
    for (int i = 0; i < size; ++i)
        samples[i] = float(offset + std::cos(2 * std::numbers::pi * cycles * i / size));
    return samples;
}

struct Case {
    const char* name;
    std::vector<float> samples;
};

TEST(RealFft, EveryBinIsThePlainDft)
{
    const Case cases[] = {
        {"8 points of noise", noise(8, 1)},
        {"16 points of noise", noise(16, 2)},
        {"an impulse at 0", impulse(64, 0)},
        {"an impulse at 37", impulse(64, 37)},
        {"alternating signs (all Nyquist)", cosine(32, 16, 0)},
        {"a constant", cosine(32, 0, 0.5)},
        {"a cosine on bin 5 with an offset", cosine(256, 5, 0.25)},
        {"a cosine between bins", cosine(1024, 75.3, 0)},
        {"1024 points of noise", noise(1024, 3)},
    };
    for (const Case& c : cases) {
        const int size = int(c.samples.size());
        RealFft fft(size);
        EXPECT_EQ(fft.size(), size);
        std::vector<std::complex<float>> out(size / 2 + 1);
        fft.transform(c.samples, out);
        // The sum of the sample magnitudes bounds every bin, so the tolerance grows with the
        // input: an impulse allows 1e-6, the 32 samples of 1.5 allow 48e-6.
        double scale = 0;
        for (float s : c.samples)
            scale += std::abs(s);
        for (int k = 0; k <= size / 2; ++k) {
            const std::complex<double> expected = plainBin(c.samples, k);
            EXPECT_NEAR(out[k].real(), expected.real(), 1e-6 * scale) << c.name << ", bin " << k;
            EXPECT_NEAR(out[k].imag(), expected.imag(), 1e-6 * scale) << c.name << ", bin " << k;
        }
    }
}

TEST(RealFft, ATransformDependsOnlyOnItsSamples)
{
    RealFft fft(1024);
    const std::vector<float> first = noise(1024, 4);
    std::vector<std::complex<float>> once(513), again(513);
    fft.transform(first, once);
    // Filling again from other noise first makes the exact comparison below fail if the last call
    // depends on the call before it or leaves a bin unwritten.
    fft.transform(noise(1024, 5), again);
    fft.transform(first, again);
    EXPECT_EQ(once, again);
}

} // namespace
