#pragma once

#include <QString>

#include <charconv>

// A number with a fixed count of decimals, as the C library's "%.Nf" writes it ("%+.Nf" with
// `sign`). QString::asprintf rounds exact ties away from zero and drops the sign of negative zero;
// the C library rounds them to even and keeps it. This reads the same as the C library in every
// locale, since std::to_chars ignores the C locale that QCoreApplication switches to the user's.
inline QString decimalText(double value, int decimals, bool sign = false)
{
    char digits[400]; // the largest double has 309 integer digits
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (error != std::errc{})
        return {};
    QString text = QString::fromLatin1(digits, end - digits);
    if (sign && !text.startsWith(u'-'))
        text.prepend(u'+');
    return text;
}
