#pragma once

#include "Instant.h"

#include <optional>

// A player's Seeked signal says where playback jumped to. Some players answer the next reads
// with a position that contradicts it (Strawberry reads 0 for about 0.2 s after a seek), and a
// read that agrees is coarser than the signal (whole seconds, or a step behind), so for a short
// while the signal's value wins over every read. A player that reports its position in
// steps sends its reads at the phase of its own counter, which need not be the audio's: Firefox
// counts whole seconds from its "playing" event while the sound starts later, but sends Seeked
// with the true position on every play, pause and seek. For such a player the signal's phase wins
// over every read that stays near it, until a read leaves it far behind or ahead.
struct Seek {
    double position = 0; // seconds, where the player said it jumped to
    Instant at{};        // when the signal arrived
    double rate = 1;     // how fast the position ran from there

    bool operator==(const Seek&) const = default;
};

namespace SeekTrust {

// How long after the signal its value wins over every read.
inline constexpr double trustSeconds = 1;
// A read further than this from the signal's value contradicts it (worth a line in the log).
inline constexpr double agreement = 1;
// A stepped player's read within this of the signal's value keeps to the signal's phase; one
// further away is a change the player did not signal.
inline constexpr double steppedAgreement = 3;

// Where the seek puts playback at `at`: its position, run on at its rate since the signal while
// playing.
double positionAfter(const Seek& seek, Instant at, bool playing);

// The position to take for a read of `measured` at `sampledAt`: the seek's when it was signalled
// less than trustSeconds earlier, or, for a `stepped` player, when the read lies within
// steppedAgreement of it at any age; else absent (take the read).
std::optional<double> overridden(const std::optional<Seek>& seek, double measured, Instant sampledAt, bool playing,
                                 bool stepped = false);

// The seek when playing starts again at `at` with a read of `measured`: the position stood still
// since the signal, so it runs on from the play, not from the signal. Absent when it no longer
// wins over that read.
std::optional<Seek> resumed(const std::optional<Seek>& seek, double measured, Instant at, bool stepped);

} // namespace SeekTrust
