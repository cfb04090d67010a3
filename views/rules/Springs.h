#pragma once

#include <numbers>

// The constants of a spring of mass 1 (x'' = −stiffness·x − damping·x') from the response (the
// period of the undamped oscillation, in seconds) and the damping fraction (1 = critically damped,
// no overshoot) that the motion is designed with.
struct Spring {
    double stiffness = 0;
    double damping = 0;

    bool operator==(const Spring&) const = default;
};

constexpr Spring springFor(double response, double dampingFraction)
{
    const double omega = 2 * std::numbers::pi / response;
    return {omega * omega, 4 * std::numbers::pi * dampingFraction / response};
}

// A critically damped spring released from 0 towards 1 reaches x(t) = 1 − (1 + ωt)·e^(−ωt), with
// ω = √stiffness. All of them share that shape in the time unit 1/ω, so one easing curve serves
// every such spring: run over settleSeconds, it ends within 0.1 % of its target.
inline constexpr double springSettleOmegaTimes = 9.233;

double criticallyDampedEasing(double progress);
double settleSeconds(const Spring& spring);
