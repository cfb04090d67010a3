#pragma once

#include <cmath>
#include <numbers>
#include <vector>

// Generated test signals, mono, at a given sample rate.
namespace Signals {

inline std::vector<float> silence(double seconds, double rate = 48000)
{
    return std::vector<float>(std::size_t(seconds * rate), 0.0f);
}

inline std::vector<float> tone(double hz, double seconds, double amplitude = 0.5, double rate = 48000)
{
    std::vector<float> samples(std::size_t(seconds * rate));
    for (std::size_t n = 0; n < samples.size(); ++n)
        samples[n] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(n) / rate));
    return samples;
}

// A bass drum: a 55 Hz burst that decays over about 50 ms, starting at each given time.
inline std::vector<float> kicks(const std::vector<double>& starts, double seconds, double rate = 48000)
{
    std::vector<float> samples(std::size_t(seconds * rate), 0.0f);
    for (double start : starts) {
        const auto first = std::size_t(start * rate);
        for (std::size_t n = 0; n < std::size_t(0.15 * rate) && first + n < samples.size(); ++n) {
            const double t = double(n) / rate;
            samples[first + n] += float(0.9 * std::exp(-t / 0.05) * std::sin(2 * std::numbers::pi * 55 * t));
        }
    }
    return samples;
}

} // namespace Signals
