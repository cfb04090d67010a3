#pragma once

#include "Instant.h"

#include <QByteArray>

#include <optional>

// How long the lyrics service asks its clients to wait: the Retry-After header of a 429 (Too
// Many Requests) or 503 (Service Unavailable) answer.
namespace RetryAfter {

// The longest wait taken from the service, whatever it says.
inline constexpr Seconds longest{600};
// The shortest: a service that says 0 is not asked again at once, in a loop.
inline constexpr Seconds shortest{1};
// A 429 that does not say how long (no header, or one that does not read).
inline constexpr Seconds unsaid{60};

// The wait a Retry-After value asks for, measured from now: delta-seconds ("120") or an HTTP
// date ("Wed, 21 Oct 2015 07:28:00 GMT", and the obsolete RFC 850 and asctime forms). A date in
// the past is no wait (0 s). Absent when the value reads as neither.
std::optional<Seconds> read(const QByteArray& value, Instant now);

// The back-off an answer asks for: a 429 always (unsaid without a readable header), a 503 only
// with a readable header, between shortest and longest. Absent for every other answer.
std::optional<Seconds> backOff(int status, const QByteArray& header, Instant now);

} // namespace RetryAfter
