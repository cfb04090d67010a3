#pragma once

#include "Instant.h"

#include <algorithm>
#include <cmath>
#include <optional>

// What the drawn frames saw of the lyrics clock: the largest jump between two frames drawn while
// playing (how far the position moved beyond the time that passed), for the diagnostics record.
class ClockJumps {
public:
    // Frames further apart than this are not compared.
    static constexpr double comparisonLimit = 0.25;

    void note(Instant date, double position, bool playing)
    {
        if (playing && m_lastPosition && date > m_lastFrame) {
            const double dt = (date - m_lastFrame).count();
            if (dt < comparisonLimit)
                m_largest = std::max(m_largest, std::abs((position - *m_lastPosition) - dt));
        }
        m_lastPosition = position;
        m_lastFrame = date;
    }

    double largest() const { return m_largest; }
    void reset() { m_largest = 0; }
    Instant lastFrame() const { return m_lastFrame; }

private:
    Instant m_lastFrame = distantPast;
    std::optional<double> m_lastPosition;
    double m_largest = 0;
};
