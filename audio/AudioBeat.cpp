/*
 * Turns audio samples into level records and releases them to readers once they are due. `process`
 * and `feedExternal` both end in `feed`, which runs the analysis and publishes a record; `levels`
 * returns the newest one whose time has come. `m_lock` guards the current record and the queue,
 * while the analysis runs outside it.
 */
#include "AudioBeat.h"

AudioBeat& AudioBeat::shared()
{
    // Deliberately never destroyed: views and the capture may read it until the process ends.
    static AudioBeat* const instance = new AudioBeat;
    return *instance;
}

AudioBeat::AudioBeat(Clock now)
    : m_now(std::move(now))
{
    m_mono.reserve(8192);
}

AudioBeat::~AudioBeat() = default;

AudioBeat::Levels AudioBeat::levels() const
{
    std::lock_guard lock(m_lock);
    const Instant now = m_now();
    // Searched from the newest back: with records due at 10, 20 and 30 and a time of 25, the one
    // for 20 becomes current and only 30 stays queued.
    for (std::size_t i = m_queued.size(); i-- > 0;) {
        if (m_queued.at(i).due <= now) {
            m_current = m_queued.at(i).levels;
            m_queued.dropFirst(i + 1);
            break;
        }
    }
    return m_current;
}

void AudioBeat::feedExternal(std::vector<float> samples, float sampleRate)
{
    m_queue.async([this, samples = std::move(samples), sampleRate] {
        m_analysis.setSampleRate(sampleRate);
        feed(samples);
    });
}

void AudioBeat::process(std::span<const AudioBuffer> buffers)
{
    MonoMix::mix(buffers, m_mono);
    feed(m_mono);
}

void AudioBeat::feed(std::span<const float> samples)
{
    if (samples.empty())
        return;
    m_analysis.feed(samples, m_now());
    publish();
}

void AudioBeat::publish()
{
    const double delay = m_outputDelay;
    const Instant due = m_now() + Seconds{delay};
    Levels record{m_analysis.bands(), m_analysis.beat(), m_analysis.level(), due, m_analysis.lastLoud() + Seconds{delay}};
    std::lock_guard lock(m_lock);
    // Records queued under an earlier delay are cleared, or they would come due later and replace
    // this newer one.
    if (delay <= 0) {
        m_current = record;
        m_queued.clear();
    } else {
        m_queued.push({due, record});
    }
}

void AudioBeat::DueRecords::push(const Due& item)
{
    // A full ring gives up its oldest record, so `m_count` never passes the capacity here.
    if (m_count == capacity)
        dropFirst(1);
    m_items[(m_first + m_count) % capacity] = item;
    ++m_count;
}

void AudioBeat::DueRecords::dropFirst(std::size_t n)
{
    // Only the indices move. `n` must not exceed `m_count`, or the unsigned count wraps around.
    m_first = (m_first + n) % capacity;
    m_count -= n;
}
