#pragma once

#include <complex>
#include <span>
#include <vector>

// The discrete Fourier transform of real samples, X[k] = Σ x[n]·e^(−2πikn/N) for k = 0 … N/2
// (the other half mirrors it), unscaled. N is a power of two of at least 8; the samples go through
// one complex FFT of N/2 points (iterative radix 2 over separate real and imaginary parts, its first
// two stages at once, twiddles computed once in double precision) and are split into the real
// transform. Allocates nothing after construction; one thread at a time.
class RealFft {
public:
    explicit RealFft(int size);

    int size() const { return m_size; }

    // samples.size() == size(), out.size() == size() / 2 + 1.
    void transform(std::span<const float> samples, std::span<std::complex<float>> out);

private:
    int m_size;
    std::vector<int> m_reversed; // bit-reversed index of each of the N/2 points
    // The butterflies' twiddles stage after stage: e^(−2πij/2s) at s + j for the stage of span s ≥ 4.
    std::vector<float> m_twiddleRe, m_twiddleIm;
    std::vector<float> m_splitRe, m_splitIm; // e^(−2πik/N), k < N/2
    std::vector<float> m_re, m_im;            // the N/2-point transform
};
