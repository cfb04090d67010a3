/*
 * Turns a line's progress into a pose and plays a list of poses back by time. Pose i stands for
 * the instant i / rate, a rule that poseAt and nextMotion must share: one blends two neighbours,
 * the other looks for the next pair that differs.
 */
#include "SweepPose.h"

#include <algorithm>

SweepPose sweepPose(const SweepShape& shape, double progress, bool karaoke)
{
    const double shift = shape.shift(progress);
    return {
        .maskLeft = shape.maskLeft(progress, karaoke),
        .shift = shift,
        .leftAlpha = shape.fadesLeft(shift) ? 0.0 : 1.0,
        .rightAlpha = shape.fadesRight(shift) ? 0.0 : 1.0,
    };
}

SweepPose poseAt(std::span<const SweepPose> poses, double rate, double elapsed)
{
    if (poses.empty())
        return {};
    const double position = std::max(elapsed * rate, 0.0);
    const auto last = poses.size() - 1;
    // Written as a negation so that a NaN position also takes the last pose instead of reaching
    // the integer cast. Past here index + 1 exists.
    if (!(position < double(last)))
        return poses[last];
    const auto index = std::size_t(position);
    const double t = position - double(index);
    const SweepPose& a = poses[index];
    const SweepPose& b = poses[index + 1];
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.maskLeft, b.maskLeft), mix(a.shift, b.shift), mix(a.leftAlpha, b.leftAlpha),
            mix(a.rightAlpha, b.rightAlpha)};
}

std::optional<double> nextMotion(std::span<const SweepPose> poses, double rate, double elapsed)
{
    if (poses.size() < 2)
        return std::nullopt;
    const std::size_t last = poses.size() - 1;
    const std::size_t now = std::size_t(std::clamp(elapsed * rate, 0.0, double(last)));
    for (std::size_t i = now; i < last; ++i) {
        // At rate 30, a hold up to pose 30 gives 1.0 s; inside a moving stretch `elapsed` is the
        // later of the two.
        if (poses[i] != poses[i + 1])
            return std::max(elapsed, double(i) / rate);
    }
    return std::nullopt;
}
