#include "PositionSteps.h"

#include <algorithm>
#include <cmath>

namespace {

// Players send microseconds; a whole second is one within a tenth of a millisecond.
constexpr double wholeSecondTolerance = 1e-4;
// The spread of the true position within one whole-second step.
constexpr double wholeSecond = 1;

} // namespace

void PositionSteps::restart()
{
    m_readings.clear();
    m_wholeSecondRun = 0;
}

void PositionSteps::forget()
{
    restart();
    m_falls = 0;
    m_rises = 0;
    m_stepped = false;
    m_wholeSeconds = false;
}

double PositionSteps::estimate(double reported, Instant at, double rate)
{
    if (m_readings.isEmpty())
        m_origin = at;
    double lead = reported - rate * (at - m_origin).count();
    if (!m_readings.isEmpty()) {
        const double highest = std::ranges::max(m_readings, {}, &Reading::lead).lead;
        if (lead < highest - seekBack || lead > highest + seekAhead) {
            restart();
            m_origin = at;
            lead = reported;
        } else if (const double change = lead - m_readings.constLast().lead; change > stepChange) {
            m_rises = std::min(m_rises + 1, stepsToDetect);
        } else if (change < -stepChange) {
            m_falls = std::min(m_falls + 1, stepsToDetect);
        }
    }
    const bool whole = std::abs(reported - std::round(reported)) < wholeSecondTolerance;
    m_readings.append({at, lead, whole});
    m_readings.removeIf([&](const Reading& r) { return (at - r.at).count() > window; });

    m_stepped |= m_rises >= stepsToDetect && m_falls >= stepsToDetect;
    m_wholeSecondRun = whole ? m_wholeSecondRun + 1 : 0;
    if (m_wholeSecondRun >= wholeSecondsToDetect)
        m_wholeSeconds = true;
    else if (!whole)
        m_wholeSeconds = false;
    if (!stepped())
        return reported;

    // The true lead is at least the highest one seen: that reading came right after a step-up.
    const double lower = std::ranges::max(m_readings, {}, &Reading::lead).lead;
    double best = lower;
    if (m_wholeSeconds) {
        // And less than a second above the lowest whole-second one: the middle is the best guess.
        double lowestWhole = lower;
        for (const Reading& r : m_readings) {
            if (r.wholeSecond)
                lowestWhole = std::min(lowestWhole, r.lead);
        }
        const double upper = lowestWhole + wholeSecond;
        if (upper > lower)
            best = (lower + upper) / 2;
    }
    return best + rate * (at - m_origin).count();
}
