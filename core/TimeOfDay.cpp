#include "TimeOfDay.h"

#include <QDateTime>
#include <QLocale>

namespace {

QDateTime dateTime(Instant at)
{
    return QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}

} // namespace

QString timeOfDayText(Instant at)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The short form stops at the minutes; a wait of seconds needs them.
    if (!format.contains(u's'))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(dateTime(at).time(), format);
}

QString clockTimeText(Instant at)
{
    return dateTime(at).toString(QStringLiteral("HH:mm:ss"));
}
