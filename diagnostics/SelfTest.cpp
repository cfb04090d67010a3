/*
 * Changes one live setting per step and words the result as a log line; the caller supplies the
 * step number and does the logging. Each step derives the new value from the current one, so a
 * change made elsewhere in between is carried on from, not overwritten by a fixed sequence.
 */
#include "SelfTest.h"

#include "DecimalText.h"
#include "OverlaySettings.h"
#include "SettingsTable.h"

namespace SelfTest {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

TextSize nextTextSize(TextSize size)
{
    switch (size) {
    case TextSize::window: return TextSize::small;
    case TextSize::small: return TextSize::medium;
    case TextSize::medium: return TextSize::large;
    case TextSize::large: return TextSize::window;
    }
    // Reached only for a value that no case names; the cycle then starts again at window.
    return TextSize::window;
}

} // namespace

QString step(OverlaySettings& settings, int s)
{
    QString change;
    // A C++ remainder takes the dividend's sign, so 4 is added and the result reduced again: s =
    // -1 gives -1, then 3, the beats case.
    switch (((s % 4) + 4) % 4) {
    case 0:
        settings.setStyle(settings.style() == FloaterStyle::album ? FloaterStyle::glass : FloaterStyle::album);
        // Read back from the settings after the change, here and in the other cases, so the line
        // reports what they now hold.
        change = QStringLiteral("style=") + SettingsTable::caseName(settings.style());
        break;
    case 1:
        settings.setTextSize(nextTextSize(settings.textSize()));
        change = QStringLiteral("textSize=") + SettingsTable::caseName(settings.textSize());
        break;
    case 2:
        settings.setKaraoke(!settings.karaoke());
        change = QStringLiteral("karaoke=") + flag(settings.karaoke());
        break;
    default:
        settings.setBeats(!settings.beats());
        change = QStringLiteral("beats=") + flag(settings.beats());
        break;
    }
    return QStringLiteral("SELFTEST ") + change + u'\n';
}

QString probeStartLine()
{
    return QStringLiteral("SELFTEST menu-open start\n");
}

QString probeAgeLine(double ageSeconds)
{
    return QStringLiteral("SELFTEST in-menu probeAge=") + decimalText(ageSeconds, 2) + QStringLiteral("s\n");
}

QString probeEndLine()
{
    return QStringLiteral("SELFTEST menu-open end\n");
}

} // namespace SelfTest
