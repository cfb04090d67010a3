/*
 * Turns a line's time and the state of the sync into the texts the window shows. Nothing is kept
 * between calls, so a result depends on the arguments and, for the sentences and the reaction
 * time, on the application's language. Line times and the two symbols stay the same in every
 * language.
 */
#include "SyncRules.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace SyncRules {
namespace {

// The sync window's texts in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SyncRules)
};

} // namespace

QString startText(const TapSync::Line& line)
{
    if (!line.timed)
        return QStringLiteral("–");
    // Rounded once, before the split, so that a carry reaches the minutes: 59.999 becomes 6000 and
    // shows as 1:00.00, not 0:60.00. A negative start counts as 0.
    const qint64 hundredths = std::llround(std::max(line.line.start, 0.0) * 100);
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000)
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString rowText(const TapSync::Line& line)
{
    return line.line.text.isEmpty() ? QStringLiteral("♪") : line.line.text;
}

QString statusText(const Status& status)
{
    if (!status.onItsSong && status.playing.isEmpty())
        return Texts::tr("“%1” is not playing. Your stamps are kept: play it again to go on, or save them.").arg(status.song);
    // Both titles go into one arg() call, so a playing title that itself contains %2 is left as it
    // is.
    if (!status.onItsSong)
        return Texts::tr("“%1” is playing now. Your stamps for “%2” are kept: play it again to go on, or save them.")
            .arg(status.playing, status.song);
    const QString saved = status.savedAs.isEmpty() ? QString() : Texts::tr("Saved as %1.").arg(status.savedAs) + u' ';
    if (status.finished)
        return saved + Texts::tr("Every line has its time: save them, or take stamps back with Backspace.");
    return saved + Texts::tr("Press Space as each line begins: %1 of %2 lines have their time.").arg(status.timed).arg(status.lines);
}

QString reactionText(double seconds)
{
    return Texts::tr("Reaction time: %1 s").arg(QLocale().toString(seconds, 'f', 2));
}

QString seekNote(bool canSeek)
{
    return canSeek ? QString() : Texts::tr("This player cannot seek: taking a stamp back does not go back in the song.");
}

} // namespace SyncRules
