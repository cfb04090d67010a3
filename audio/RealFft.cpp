#include "RealFft.h"

#include <cassert>
#include <numbers>

namespace {

std::complex<double> unitRoot(int j, int n)
{
    return std::polar(1.0, -2 * std::numbers::pi * j / n);
}

// One stage's butterflies over a block of 2·span points: a ± w·b, with a the lower half, b the upper
// one and w their twiddles. The halves never overlap, which lets the compiler vectorise the loop.
void butterflies(float* __restrict aRe, float* __restrict aIm, float* __restrict bRe, float* __restrict bIm,
                 const float* __restrict wRe, const float* __restrict wIm, int span)
{
    for (int j = 0; j < span; ++j) {
        const float oddRe = bRe[j] * wRe[j] - bIm[j] * wIm[j];
        const float oddIm = bRe[j] * wIm[j] + bIm[j] * wRe[j];
        bRe[j] = aRe[j] - oddRe;
        bIm[j] = aIm[j] - oddIm;
        aRe[j] += oddRe;
        aIm[j] += oddIm;
    }
}

} // namespace

RealFft::RealFft(int size)
    : m_size(size)
{
    assert(size >= 8 && (size & (size - 1)) == 0);
    const int half = size / 2;
    int bits = 0;
    while ((1 << bits) < half)
        ++bits;
    m_reversed.resize(half);
    for (int i = 0; i < half; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        m_reversed[i] = r;
    }
    m_twiddleRe.resize(half);
    m_twiddleIm.resize(half);
    for (int span = 4; span < half; span *= 2) {
        for (int j = 0; j < span; ++j) {
            const std::complex<double> w = unitRoot(j, 2 * span);
            m_twiddleRe[span + j] = float(w.real());
            m_twiddleIm[span + j] = float(w.imag());
        }
    }
    for (int k = 0; k < half; ++k) {
        const std::complex<double> w = unitRoot(k, size);
        m_splitRe.push_back(float(w.real()));
        m_splitIm.push_back(float(w.imag()));
    }
    m_re.resize(half);
    m_im.resize(half);
}

void RealFft::transform(std::span<const float> samples, std::span<std::complex<float>> out)
{
    assert(int(samples.size()) == m_size && int(out.size()) == m_size / 2 + 1);
    const int half = m_size / 2;
    float* re = m_re.data();
    float* im = m_im.data();
    // Even samples as the real parts, odd ones as the imaginary parts, in bit-reversed order.
    for (int i = 0; i < half; ++i) {
        re[m_reversed[i]] = samples[2 * i];
        im[m_reversed[i]] = samples[2 * i + 1];
    }
    // The first two stages at once, four points at a time: their twiddles are 1 and −i.
    for (int start = 0; start < half; start += 4) {
        float* r = re + start;
        float* i = im + start;
        const float sumRe = r[0] + r[1], sumIm = i[0] + i[1], differenceRe = r[0] - r[1], differenceIm = i[0] - i[1];
        const float upperSumRe = r[2] + r[3], upperSumIm = i[2] + i[3];
        const float upperDifferenceRe = r[2] - r[3], upperDifferenceIm = i[2] - i[3];
        r[0] = sumRe + upperSumRe;
        i[0] = sumIm + upperSumIm;
        r[2] = sumRe - upperSumRe;
        i[2] = sumIm - upperSumIm;
        // −i·(x + iy) = y − ix
        r[1] = differenceRe + upperDifferenceIm;
        i[1] = differenceIm - upperDifferenceRe;
        r[3] = differenceRe - upperDifferenceIm;
        i[3] = differenceIm + upperDifferenceRe;
    }
    for (int span = 4; span < half; span *= 2) {
        const float* wr = m_twiddleRe.data() + span;
        const float* wi = m_twiddleIm.data() + span;
        for (int start = 0; start < half; start += 2 * span)
            butterflies(re + start, im + start, re + start + span, im + start + span, wr, wi, span);
    }
    // Z = E + iO, where E and O are the transforms of the even and odd samples:
    // E[k] = (Z[k] + conj Z[h−k]) / 2, O[k] = (Z[k] − conj Z[h−k]) / 2i, X[k] = E[k] + e^(−2πik/N)·O[k].
    out[0] = {re[0] + im[0], 0};
    out[half] = {re[0] - im[0], 0};
    for (int k = 1; k < half; ++k) {
        const float evenRe = 0.5f * (re[k] + re[half - k]);
        const float evenIm = 0.5f * (im[k] - im[half - k]);
        const float oddRe = 0.5f * (im[k] + im[half - k]);
        const float oddIm = -0.5f * (re[k] - re[half - k]);
        const float wr = m_splitRe[k];
        const float wi = m_splitIm[k];
        out[k] = {evenRe + wr * oddRe - wi * oddIm, evenIm + wr * oddIm + wi * oddRe};
    }
}
