#pragma once

#include "SweepShape.h"

#include <optional>
#include <span>

// What one instant of the sweep looks like: the mask's left end and the scroll in points, and the
// alpha at each outer end of the side fades (1 where that side shows no fade).
struct SweepPose {
    double maskLeft = 0;
    double shift = 0;
    double leftAlpha = 1;
    double rightAlpha = 1;

    bool operator==(const SweepPose&) const = default;
};

SweepPose sweepPose(const SweepShape& shape, double progress, bool karaoke);

// The pose `elapsed` seconds into poses sampled `rate` times a second, linear between two
// samples, held at the last one after the end. An empty list gives the default pose.
SweepPose poseAt(std::span<const SweepPose> poses, double rate, double elapsed);

// When the poses, sampled `rate` times a second, next move at or after `elapsed` seconds:
// `elapsed` itself while they move, the start of the next stretch that moves while they hold
// still, and never once they hold for good.
std::optional<double> nextMotion(std::span<const SweepPose> poses, double rate, double elapsed);
