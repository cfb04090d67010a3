#pragma once

#include "BeatAnalysis.h"
#include "MonoMix.h"
#include "SerialQueue.h"

#include <Instant.h>

#include <array>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

// The beat analyser: turns the player's audio into band levels and a beat pulse that the overlay
// draws at display rate.
//
// All analysis runs on the analyser's own serial queue. Each feed publishes a Levels record, delayed
// by the audio output latency so the visuals match what is heard; levels() hands out the newest
// record that is due, from any thread.
class AudioBeat {
public:
    struct Levels {
        // Smoothed band levels in [0, 1] on a log-frequency scale from 40 Hz, lowest first.
        std::array<float, BeatAnalysis::bandCount> bands{};
        // Jumps towards 1 on each bass onset, then decays.
        float beat = 0;
        // Six times the RMS of the last 1024 samples, at most 1.
        float level = 0;
        // When this record becomes current: publish time plus output delay.
        Instant updated = distantPast;
        // Last time the audio was audible, plus output delay.
        Instant lastLoud = distantPast;

        bool operator==(const Levels&) const = default;
    };

    using Clock = std::function<Instant()>;

    // The process-wide analyser, made on first use and never torn down.
    static AudioBeat& shared();

    explicit AudioBeat(Clock now = wallClockNow);
    ~AudioBeat();

    AudioBeat(const AudioBeat&) = delete;
    AudioBeat& operator=(const AudioBeat&) = delete;

    // The newest published record whose time has come. Any thread; one short critical section.
    Levels levels() const;

    // Analyses mono samples at sampleRate (kept only when at least 8000 Hz). Any thread.
    void feedExternal(std::vector<float> samples, float sampleRate);

    // The queue that runs all analysis and the capture's start, stop and buffer delivery.
    SerialQueue& queue() { return m_queue; }

    // The rest runs on queue() only.

    // Mixes one delivered buffer list to mono and analyses it.
    void process(std::span<const AudioBuffer> buffers);
    void setSampleRate(float rate) { m_analysis.setSampleRate(rate); }
    // Seconds between publishing a record and it becoming current; the capture sets it from the
    // output latency when it starts, and back to 0 when it stops.
    void setOutputDelay(double seconds) { m_outputDelay = seconds; }
    const BeatAnalysis& analysis() const { return m_analysis; }

private:
    struct Due {
        Instant due;
        Levels levels;
    };
    // The records waiting for their output delay, oldest first, in a fixed ring.
    class DueRecords {
    public:
        static constexpr std::size_t capacity = 400;
        bool empty() const { return m_count == 0; }
        std::size_t size() const { return m_count; }
        const Due& at(std::size_t i) const { return m_items[(m_first + i) % capacity]; }
        void push(const Due& item);
        void dropFirst(std::size_t n);
        void clear() { m_first = m_count = 0; }

    private:
        std::array<Due, capacity> m_items{};
        std::size_t m_first = 0;
        std::size_t m_count = 0;
    };

    void feed(std::span<const float> samples);
    void publish();

    Clock m_now;
    BeatAnalysis m_analysis;
    std::vector<float> m_mono;
    double m_outputDelay = 0;

    mutable std::mutex m_lock;
    mutable Levels m_current;
    mutable DueRecords m_queued;

    // Last, so it stops (running what is left) before the state its tasks use goes away.
    SerialQueue m_queue{"audiobeat"};
};
