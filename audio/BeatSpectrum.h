#pragma once

#include "RealFft.h"

#include <array>
#include <complex>

// The power spectrum of one 1024-sample block: Hann-windowed, then a forward real FFT.
//
// Levels are computed relative to running peaks, but the numbers keep the conventions of the
// packed real FFT the analyser was designed with, so its dB values match that design exactly:
// the window is the normalised Hann w[n] = 0.8165·(1 − cos(2πn/N)), bins 1 … 511 hold twice the
// plain DFT, and bin 0 packs DC and Nyquist together (re = 2·X₀, im = 2·X₅₁₂).
class BeatSpectrum {
public:
    static constexpr int size = 1024;
    static constexpr int bins = size / 2;
    using Block = std::array<float, size>;
    using Powers = std::array<float, bins>;

    // Builds the window and the transform's tables.
    BeatSpectrum();

    // powers[k] = squared magnitude of packed bin k of the windowed block. Allocates nothing.
    void powerSpectrum(const Block& block, Powers& powers);

    static float window(int n);

private:
    Block m_window{};
    Block m_windowed{};
    std::array<std::complex<float>, bins + 1> m_spectrum{};
    RealFft m_fft{size};
};
