#pragma once

#include "Instant.h"

// Where the model reads the current wall-clock instant. Tests inject a clock they move by hand,
// so the clock arithmetic can be checked exactly.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual Instant now() const = 0;
};

class SystemClockSource final : public ClockSource {
public:
    Instant now() const override { return wallClockNow(); }
};
