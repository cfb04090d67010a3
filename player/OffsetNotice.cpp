/*
 * Words the notice from both offsets: 0.25 and 0.1 add up to a total of 0.35.
 */
#include "OffsetNotice.h"

#include "DecimalText.h"

#include <QCoreApplication>

namespace {

struct Texts {
    // Gives the free function a tr() with its own translation context.
    Q_DECLARE_TR_FUNCTIONS(OffsetNotice)
};

} // namespace

QString offsetNotice(double globalOffset, double songOffset)
{
    const QString total = decimalText(globalOffset + songOffset, 2, true);
    if (songOffset == 0)
        return Texts::tr("Sync offset %1s").arg(total);
    return Texts::tr("Sync offset %1s (this song %2s)").arg(total, decimalText(songOffset, 2, true));
}
