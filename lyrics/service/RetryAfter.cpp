#include "RetryAfter.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>

namespace {

constexpr int statusTooManyRequests = 429;
constexpr int statusUnavailable = 503;

std::optional<Seconds> deltaSeconds(const QByteArray& value)
{
    if (value.isEmpty() || !std::all_of(value.cbegin(), value.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Any number of digits: anything past an hour is cut to the longest wait anyway.
    return value.size() > 6 ? Seconds{1e6} : Seconds{value.toDouble()};
}

// The three forms of an HTTP date, all in GMT: IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT",
// RFC 850 "Sunday, 06-Nov-94 08:49:37 GMT" and asctime "Sun Nov  6 08:49:37 1994". The day of
// the week says nothing the date does not, and is left out.
std::optional<QDateTime> httpDate(const QByteArray& value)
{
    QString text = QString::fromLatin1(value).simplified();
    const qsizetype weekday = text.indexOf(u',') >= 0 ? text.indexOf(u',') + 1 : text.indexOf(u' ') + 1;
    text = text.mid(weekday).trimmed();
    const QLocale c = QLocale::c();
    for (const char* format : {"dd MMM yyyy HH:mm:ss 'GMT'", "dd-MMM-yy HH:mm:ss 'GMT'", "MMM d HH:mm:ss yyyy"}) {
        QDateTime date = c.toDateTime(text, QString::fromLatin1(format));
        if (!date.isValid())
            continue;
        // Two-digit years: the century that puts the date nearest to now.
        if (date.date().year() < 1970)
            date = date.addYears(100);
        date.setTimeZone(QTimeZone::utc());
        return date;
    }
    return std::nullopt;
}

} // namespace

namespace RetryAfter {

std::optional<Seconds> read(const QByteArray& value, Instant now)
{
    const QByteArray trimmed = value.trimmed();
    if (const std::optional<Seconds> delta = deltaSeconds(trimmed))
        return delta;
    const std::optional<QDateTime> date = httpDate(trimmed);
    if (!date)
        return std::nullopt;
    const Seconds until = Seconds{double(date->toMSecsSinceEpoch()) / 1000} - now.time_since_epoch();
    return std::max(until, Seconds{0});
}

std::optional<Seconds> backOff(int status, const QByteArray& header, Instant now)
{
    if (status != statusTooManyRequests && status != statusUnavailable)
        return std::nullopt;
    const std::optional<Seconds> asked = header.isEmpty() ? std::nullopt : read(header, now);
    if (!asked && status == statusUnavailable)
        return std::nullopt;
    return std::clamp(asked.value_or(unsaid), shortest, longest);
}

} // namespace RetryAfter
