#pragma once

#include "BandLayout.h"
#include "BeatSpectrum.h"

#include <Instant.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

// The signal path from mono samples to band levels, loudness and a beat pulse. Single-threaded:
// AudioBeat runs it on its queue, and the command-line tool runs it directly.
//
// Samples are analysed in hops of 256 over the last 1024 samples. Everything it needs is
// allocated up front, so steady-state feeding allocates nothing.
class BeatAnalysis {
public:
    static constexpr int hop = 256;
    static constexpr int bandCount = BandLayout::bandCount;
    using Bands = std::array<float, bandCount>;

    BeatAnalysis();
    ~BeatAnalysis();

    // Rates below 8000 Hz are ignored; the previous rate stays.
    void setSampleRate(float rate);
    float sampleRate() const { return m_sampleRate; }

    // Appends samples and analyses every whole hop. When more than 3072 samples wait, the oldest
    // are dropped so the analysis never falls more than about 1280 samples behind. now is the wall
    // clock, used for lastLoud.
    void feed(std::span<const float> samples, Instant now);

    // Smoothed band levels in [0, 1], lowest band first.
    const Bands& bands() const { return m_smoothed; }
    // The beat pulse in [0, 1].
    float beat() const { return m_beat; }
    // Six times the RMS of the last 1024 samples, at most 1.
    float level() const { return m_lastLevel; }
    // When a hop last had an RMS above 0.00005.
    Instant lastLoud() const { return m_lastLoud; }

    // Inner state, for diagnostics and tests.
    const BeatSpectrum::Block& ring() const { return m_ring; }
    std::size_t pendingCount() const { return m_pending.size(); }
    // Consumed samples divided by the sample rate.
    double audioTime() const { return m_audioTime; }
    // audioTime of the last onset, -1 before the first.
    double lastBeat() const { return m_lastBeat; }
    const BandLayout::Bands& bandBins() const { return m_bandBins; }

private:
    void analyze(float dt, Instant now);

    std::unique_ptr<BeatSpectrum> m_spectrum; // made on first analysis
    BeatSpectrum::Block m_ring{};
    BeatSpectrum::Powers m_mags{};
    Bands m_bandsDB;
    BandLayout::Bands m_bandBins{};
    float m_bandBinsRate = 0;
    std::vector<float> m_pending;

    float m_lastLevel = 0;
    Bands m_smoothed{};
    float m_peakDB = -40;
    Bands m_bandPeakDB;
    float m_bassAverage = 0;
    float m_beat = 0;
    float m_beatTarget = 0;
    double m_audioTime = 0;
    double m_lastBeat = -1;
    float m_sampleRate = 48000;
    Instant m_lastLoud = distantPast;
};
