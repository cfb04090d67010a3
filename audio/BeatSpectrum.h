#pragma once

#include <array>

struct fftwf_plan_s;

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

    // Plans the FFT (FFTW single precision, planned once and reused) and builds the window.
    // valid() is false when the plan could not be made.
    BeatSpectrum();
    ~BeatSpectrum();
    BeatSpectrum(const BeatSpectrum&) = delete;
    BeatSpectrum& operator=(const BeatSpectrum&) = delete;

    bool valid() const { return m_plan != nullptr; }

    // powers[k] = squared magnitude of packed bin k of the windowed block. Allocates nothing.
    void powerSpectrum(const Block& block, Powers& powers);

    static float window(int n);

private:
    Block m_window{};
    float* m_windowed = nullptr;  // FFTW-aligned, size floats
    float (*m_spectrum)[2] = nullptr; // FFTW-aligned, bins + 1 complex values
    fftwf_plan_s* m_plan = nullptr;
};
