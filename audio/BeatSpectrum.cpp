#include "BeatSpectrum.h"

#include <cmath>
#include <numbers>

BeatSpectrum::BeatSpectrum()
{
    for (int n = 0; n < size; ++n)
        m_window[n] = window(n);
}

float BeatSpectrum::window(int n)
{
    return 0.8165f * float(1.0 - std::cos(2.0 * std::numbers::pi * n / size));
}

void BeatSpectrum::powerSpectrum(const Block& block, Powers& powers)
{
    for (int n = 0; n < size; ++n)
        m_windowed[n] = block[n] * m_window[n];
    m_fft.transform(m_windowed, m_spectrum);
    // The packed layout is twice the plain DFT, so every power is four times |X|².
    powers[0] = 4.0f * (std::norm(m_spectrum[0]) + std::norm(m_spectrum[bins]));
    for (int k = 1; k < bins; ++k)
        powers[k] = 4.0f * std::norm(m_spectrum[k]);
}
