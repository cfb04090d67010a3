/*
 * Turns mono samples into smoothed band levels, a loudness value and a beat pulse. Each feed
 * queues samples and runs one analysis per whole hop over a sliding window, leaving the remainder
 * for the next call. An analysis goes from spectrum to band decibels, then to levels relative to
 * decaying peaks, and finally to onset detection on the lowest bands, so the order of its steps
 * matters.
 */
#include "BeatAnalysis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxBacklog = 3072;

// The share of the remaining distance a one-pole smoother covers in dt.
float blendFactor(float dt, float timeConstant)
{
    // Exponential form keeps the smoothing speed the same at every sample rate. At 48000 Hz a hop
    // lasts 5.33 ms, so a 12 ms constant covers about 36 % of the distance.
    return 1.0f - std::exp(-dt / timeConstant);
}

} // namespace

BeatAnalysis::BeatAnalysis()
{
    m_bandsDB.fill(-120);
    m_bandPeakDB.fill(-40);
    m_pending.reserve(maxBacklog + 4096);
}

BeatAnalysis::~BeatAnalysis() = default;

void BeatAnalysis::setSampleRate(float rate)
{
    if (rate >= 8000)
        m_sampleRate = rate;
}

void BeatAnalysis::feed(std::span<const float> samples, Instant now)
{
    if (samples.empty())
        return;
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    const std::size_t count = m_pending.size();
    std::size_t i = 0;
    if (count > maxBacklog) {
        // Resume with a full 1024-sample history just before the newest whole hops.
        const std::size_t k = count / hop * hop;
        // With 3100 waiting, k is 3072 and i is 2048: samples 1024 to 2047 fill the ring, four
        // hops are analysed and 28 stay pending. Audio time still counts the skipped samples.
        i = k - BeatSpectrum::size;
        m_audioTime += double(i) / double(m_sampleRate);
        std::copy(m_pending.begin() + std::ptrdiff_t(k - 2 * BeatSpectrum::size), m_pending.begin() + std::ptrdiff_t(i), m_ring.begin());
    }
    const float dt = float(hop) / m_sampleRate;
    while (count - i >= hop) {
        std::copy(m_ring.begin() + hop, m_ring.end(), m_ring.begin());
        std::copy_n(m_pending.begin() + std::ptrdiff_t(i), hop, m_ring.end() - hop);
        m_audioTime += double(hop) / double(m_sampleRate);
        analyze(dt, now);
        i += hop;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(i));
}

void BeatAnalysis::analyze(float dt, Instant now)
{
    if (!m_spectrum)
        m_spectrum = std::make_unique<BeatSpectrum>();

    float sumOfSquares = 0;
    for (float sample : m_ring)
        sumOfSquares += sample * sample;
    const float rms = std::sqrt(sumOfSquares / float(BeatSpectrum::size));
    m_spectrum->powerSpectrum(m_ring, m_mags);

    // The stored rate starts at 0, so the first analysis builds the bins.
    if (m_sampleRate != m_bandBinsRate) {
        m_bandBins = BandLayout::build(m_sampleRate);
        m_bandBinsRate = m_sampleRate;
    }

    float maxDB = -120;
    for (int b = 0; b < bandCount; ++b) {
        const auto [lo, hi] = m_bandBins[b];
        float sum = 0;
        for (int k = lo; k < hi; ++k)
            sum += m_mags[k];
        m_bandsDB[b] = 10.0f * std::log10(sum / float(hi - lo) + 1e-12f);
        maxDB = b == 0 ? m_bandsDB[b] : std::max(maxDB, m_bandsDB[b]);
    }
    m_peakDB = std::max(maxDB, m_peakDB - 14.0f * dt);

    const float attack = blendFactor(dt, 0.012f);
    const float release = blendFactor(dt, 0.085f);
    for (int b = 0; b < bandCount; ++b) {
        m_bandPeakDB[b] = std::max(m_bandsDB[b], m_bandPeakDB[b] - 11.0f * dt);
        // With a band peak of -20 dB and an overall peak of -10 dB, ref is -15; a band at -20 dB
        // gives t = 0.83, squared to 0.69.
        const float ref = 0.7f * m_bandPeakDB[b] + 0.3f * m_peakDB + 2.0f;
        float t = (m_bandsDB[b] - (ref - 30.0f)) / 30.0f;
        t = t > 0 ? std::min(t, 1.0f) : 0.0f; // NaN reads as 0
        t *= t;
        m_smoothed[b] += (t - m_smoothed[b]) * (t > m_smoothed[b] ? attack : release);
    }

    const float bass = (m_smoothed[0] + m_smoothed[1] + m_smoothed[2] + m_smoothed[3]) / 4.0f;
    m_bassAverage += (bass - m_bassAverage) * blendFactor(dt, 0.13f);
    // The 0.05 margin stops faint bass from triggering, and onsets stay over 0.22 s of audio
    // apart, however unevenly feeds arrive.
    if (bass > 1.35f * m_bassAverage + 0.05f && m_audioTime - m_lastBeat > 0.22) {
        m_beatTarget = 1;
        m_lastBeat = m_audioTime;
    }
    m_beatTarget *= std::exp(-dt / 0.07f);
    m_beat += (m_beatTarget - m_beat) * blendFactor(dt, 0.006f);

    m_lastLevel = std::min(6.0f * rms, 1.0f);
    if (rms > 0.00005f)
        m_lastLoud = now;
}
