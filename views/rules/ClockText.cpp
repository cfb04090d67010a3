#include "ClockText.h"

#include <cmath>

QString clockText(double seconds)
{
    const double total = std::round(seconds);
    if (!std::isfinite(total) || total <= 0)
        return QStringLiteral("0:00");
    // In doubles, so no length of time overflows an integer.
    const double minutes = std::floor(total / 60);
    const int rest = int(std::fmod(total, 60));
    return QString::number(minutes, 'f', 0) + u':' + QString::number(rest).rightJustified(2, u'0');
}
