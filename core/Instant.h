#pragma once

#include <chrono>

// Wall-clock instants as seconds held in a double, with the sentinels the model
// uses for "long ago" and "never".
using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::time_point<std::chrono::system_clock, Seconds>;

inline constexpr Instant distantPast{Seconds{-62135596800.0}};  // year 1
inline constexpr Instant distantFuture{Seconds{64092211200.0}}; // year 4001

inline Instant wallClockNow()
{
    return std::chrono::time_point_cast<Seconds>(std::chrono::system_clock::now());
}
