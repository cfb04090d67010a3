#pragma once

#include <QPointF>

// Where the blurred cover stands in its slow drift: it zooms, turns and slides from one end
// pose to the other over 14 s with ease-in-out, then back, for ever.
struct DriftPose {
    double scale = 1.05;
    double rotation = -0.17; // radians
    QPointF offset;          // points, applied before the turn and the zoom

    static constexpr double halfPeriod = 14; // seconds one way

    bool operator==(const DriftPose&) const = default;
};

// The pose `seconds` after the drift started.
DriftPose driftPose(double seconds);
