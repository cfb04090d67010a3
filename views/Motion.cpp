/*
 * Adapts the spring functions to QML: one as a custom easing curve, the other's seconds as rounded
 * milliseconds.
 */
#include "Motion.h"

#include "Springs.h"

#include <cmath>

QEasingCurve Motion::spring() const
{
    QEasingCurve curve;
    curve.setCustomType([](qreal progress) { return qreal(criticallyDampedEasing(progress)); });
    return curve;
}

int Motion::springDuration(double response) const
{
    return int(std::lround(settleSeconds(springFor(response, 1)) * 1000));
}
