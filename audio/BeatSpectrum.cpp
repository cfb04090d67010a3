#include "BeatSpectrum.h"

#include <fftw3.h>

#include <cmath>
#include <mutex>
#include <numbers>

namespace {

// FFTW's planner is not thread-safe, and every analyser plans on its own worker thread.
std::mutex plannerMutex;

} // namespace

BeatSpectrum::BeatSpectrum()
{
    for (int n = 0; n < size; ++n)
        m_window[n] = window(n);
    std::lock_guard lock(plannerMutex);
    m_windowed = fftwf_alloc_real(size);
    m_spectrum = fftwf_alloc_complex(bins + 1);
    // An estimated plan is made in microseconds and is the same in every process, so the
    // command-line tool and the application compute identical levels; measuring would pick
    // per-run algorithms with different rounding, for no measurable gain at 1024 points.
    if (m_windowed && m_spectrum)
        m_plan = fftwf_plan_dft_r2c_1d(size, m_windowed, m_spectrum, FFTW_ESTIMATE);
}

BeatSpectrum::~BeatSpectrum()
{
    std::lock_guard lock(plannerMutex);
    if (m_plan)
        fftwf_destroy_plan(m_plan);
    fftwf_free(m_spectrum);
    fftwf_free(m_windowed);
}

float BeatSpectrum::window(int n)
{
    return 0.8165f * float(1.0 - std::cos(2.0 * std::numbers::pi * n / size));
}

void BeatSpectrum::powerSpectrum(const Block& block, Powers& powers)
{
    for (int n = 0; n < size; ++n)
        m_windowed[n] = block[n] * m_window[n];
    fftwf_execute(m_plan);
    // The packed layout is twice the plain DFT, so every power is four times |X|².
    const auto power = [](float re, float im) { return 4.0f * (re * re + im * im); };
    powers[0] = power(m_spectrum[0][0], m_spectrum[bins][0]);
    for (int k = 1; k < bins; ++k)
        powers[k] = power(m_spectrum[k][0], m_spectrum[k][1]);
}
