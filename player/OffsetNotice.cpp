#include "OffsetNotice.h"

#include "DecimalText.h"

QString offsetNotice(double globalOffset, double songOffset)
{
    const QString total = QStringLiteral("Sync offset ") + decimalText(globalOffset + songOffset, 2, true) + u's';
    if (songOffset == 0)
        return total;
    return total + QStringLiteral(" (this song ") + decimalText(songOffset, 2, true) + QStringLiteral("s)");
}
