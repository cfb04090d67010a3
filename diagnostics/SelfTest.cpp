/*
 * Steps the player model through its display settings and words the log lines for that and for the
 * menu-open probe. No state is kept here: the caller supplies the step number, and each step
 * starts from what the model holds at that moment.
 */
#include "SelfTest.h"

#include <DecimalText.h>
#include <PlayerModel.h>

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
    return TextSize::window;
}

} // namespace

QString step(PlayerModel& model, int s)
{
    QString change;
    // The remainder takes the sign of s, so 4 is added and the remainder taken again: s = -1 gives
    // -1, then 3, and inverts beats.
    switch (((s % 4) + 4) % 4) {
    case 0:
        model.setStyle(model.style() == FloaterStyle::album ? FloaterStyle::glass : FloaterStyle::album);
        // Read back from the model after the setter, so the line reports the value the model now
        // holds.
        change = QStringLiteral("style=") + PlayerSettings::name(model.style());
        break;
    case 1:
        model.setTextSize(nextTextSize(model.textSize()));
        change = QStringLiteral("textSize=") + PlayerSettings::name(model.textSize());
        break;
    case 2:
        model.setKaraoke(!model.karaoke());
        change = QStringLiteral("karaoke=") + flag(model.karaoke());
        break;
    default:
        model.setBeats(!model.beats());
        change = QStringLiteral("beats=") + flag(model.beats());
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
