#pragma once

#include "Instant.h"

#include <optional>

// A player's Seeked signal says where playback jumped to. Some players answer the next reads
// with a position that contradicts it (Strawberry reads 0 for about 0.2 s after a seek), so for
// a short while the signal's value wins over such a read.
struct Seek {
    double position = 0; // seconds, where the player said it jumped to
    Instant at{};        // when the signal arrived

    bool operator==(const Seek&) const = default;
};

namespace SeekTrust {

// How long after the signal its value wins over a contradicting read.
inline constexpr double trustSeconds = 1;
// A read further than this from the signal's value contradicts it.
inline constexpr double agreement = 1;

// Where the seek puts playback at `at`: its position, run on since the signal while playing.
double positionAfter(const Seek& seek, Instant at, bool playing);

// The position to take for a read of `measured` at `sampledAt`: the seek's when the read
// contradicts a seek signalled less than trustSeconds earlier, else absent (take the read).
std::optional<double> overridden(const std::optional<Seek>& seek, double measured, Instant sampledAt, bool playing);

} // namespace SeekTrust
