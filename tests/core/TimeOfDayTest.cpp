/*
 * Checks two ways of writing an instant as a time of day: one follows the default QLocale, the
 * other stays 24-hour under en_US too. Both tests change the process-wide default locale, so each
 * puts the earlier one back at its end.
 */
#include "TimeOfDay.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// 14:05:42 today, in local time.
Instant afternoon()
{
    // The 600 ms show that seconds are cut, not rounded: 42.6 has to read 42.
    const QDateTime at(QDate::currentDate(), QTime(14, 5, 42, 600));
    return Instant{Seconds{double(at.toMSecsSinceEpoch()) / 1000}};
}

} // namespace

TEST(TimeOfDay, IsTheLocalesShortTimeWithSeconds)
{
    struct Case {
        const char* locale;
        const char* text;
    };
    const QLocale before;
    for (const Case& c : {Case{"C", "14:05:42"}, Case{"de_DE", "14:05:42"}, Case{"en_US", "2:05:42\u202FPM"}, Case{"ja_JP", "14:05:42"}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QString text = timeOfDayText(afternoon());
        // CLDR's space before AM/PM differs between ICU releases: both read the same.
        text.replace(u' ', u'\u202F');
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.locale;
    }
    QLocale::setDefault(before);
}

TEST(TimeOfDay, ClockTimeIsTheSameInEveryLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(clockTimeText(afternoon()), QStringLiteral("14:05:42"));
    QLocale::setDefault(before);
}
