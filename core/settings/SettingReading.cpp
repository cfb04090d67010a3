/*
 * Turns stored values and user-entered text into checked setting values. The functions that take a
 * QVariant look at its type first, then at its content, and give std::nullopt when either does not
 * fit. offset() and reactionTime() build on number() and then clamp, while size() and point()
 * share geometryText(), which undoes the list splitting of QSettings. keyCombination() and
 * playerChoice() take plain text instead. No state is kept between calls apart from one compiled
 * pattern.
 */
#include "SettingReading.h"

#include "GeometryText.h"
#include "OverlaySettings.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace SettingReading {
namespace {

// The final dot belongs to the prefix, so cutting it off "org.mpris.MediaPlayer2.foo" leaves
// "foo".
constexpr QStringView mprisBusPrefix = u"org.mpris.MediaPlayer2.";
constexpr std::array<QStringView, 4> modifierNames{u"Ctrl", u"Alt", u"Shift", u"Meta"};

// The text of a geometry value; QSettings reads a hand-written, unquoted {600, 92} as the list
// ("{600", "92}").
std::optional<QString> geometryText(const QVariant& stored)
{
    // Joining with ", " puts back the comma at which the text was split, so the parts "{600" and
    // "92}" become "{600, 92}" again.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return std::nullopt;
}

} // namespace

double clampedOffset(double seconds)
{
    // Every comparison with NaN is false, so std::clamp would hand NaN back unchanged; it has to
    // be caught first.
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, -maximumOffset, maximumOffset);
}

std::optional<double> number(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return stored.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = stored.toString().toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> offset(const QVariant& stored)
{
    const std::optional<double> seconds = number(stored);
    // A number out of range is still a setting: "12" gives 10 and -30 gives -10. Only a value that
    // is no number gives nothing.
    return seconds ? std::optional(clampedOffset(*seconds)) : std::nullopt;
}

double clampedReactionTime(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, 0.0, maximumReactionTime);
}

std::optional<double> reactionTime(const QVariant& stored)
{
    const std::optional<double> seconds = number(stored);
    return seconds ? std::optional(clampedReactionTime(*seconds)) : std::nullopt;
}

std::optional<bool> flag(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // Only these two exact spellings count; "True", "1" or "yes" give nothing.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == u"true")
            return true;
        if (text == u"false")
            return false;
    }
    return std::nullopt;
}

std::optional<int> choice(const QVariant& stored, const QMetaEnum& cases)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    // Compared by hand: QMetaEnum::keyToValue would also take scope-qualified names.
    const QString text = stored.toString();
    // An invalid QMetaEnum has a key count of 0, so the loop is skipped and nothing is returned.
    for (int i = 0; i < cases.keyCount(); ++i) {
        if (text == QLatin1String(cases.key(i)))
            return cases.value(i);
    }
    return std::nullopt;
}

std::optional<QString> text(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

std::optional<QStringList> texts(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList();
    if (stored.typeId() == QMetaType::QString)
        return QStringList{stored.toString()};
    return std::nullopt;
}

std::optional<QSizeF> size(const QVariant& stored)
{
    const std::optional<QString> text = geometryText(stored);
    // Only the type of the stored value can make this give nothing. Malformed text arrives as
    // zeros, so callers that need a usable size must check for that themselves.
    return text ? std::optional(GeometryText::toSize(*text)) : std::nullopt;
}

std::optional<QPoint> point(const QVariant& stored)
{
    const std::optional<QString> text = geometryText(stored);
    return text ? std::optional(GeometryText::toPoint(*text).toPoint()) : std::nullopt;
}

std::optional<QString> color(const QVariant& stored, bool album)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = stored.toString();
    // The word must match exactly and is tested before the pattern, which would refuse it. Without
    // album it falls through and is refused.
    if (album && text == OverlaySettings::fromAlbum)
        return text;
    // Static, so the pattern is compiled once. It wants exactly six digits: "#FFAA00" comes back
    // as "#ffaa00", while "#fff" gives nothing.
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    return hex.match(text).hasMatch() ? std::optional(text.toLower()) : std::nullopt;
}

std::optional<QString> keyCombination(const QString& text)
{
    // The key is what follows the last '+', unless the key is '+' itself.
    const bool plusKey = text.endsWith(QStringLiteral("++"));
    // For "Ctrl+Alt+K" the last '+' is at 8, leaving "Ctrl+Alt" and "K". For "Ctrl++" the split is
    // at 6 - 2 = 4, leaving "Ctrl" and the key "+".
    const qsizetype split = plusKey ? text.size() - 2 : text.lastIndexOf(u'+');
    // -1 means there is no '+' at all, and 0 means nothing stands before it; either way there is
    // no modifier.
    if (split <= 0)
        return std::nullopt;
    const QString key = plusKey ? QStringLiteral("+") : text.mid(split + 1).trimmed();
    QStringList seen;
    for (const QString& part : text.left(split).split(u'+')) {
        const QString modifier = part.trimmed();
        const auto known = std::find_if(modifierNames.begin(), modifierNames.end(),
                                        [&modifier](QStringView name) { return modifier.compare(name, Qt::CaseInsensitive) == 0; });
        // seen holds the spelling from modifierNames, not the one typed, so "ctrl+CTRL+K" is
        // caught as a repeat. An empty part, as in "Ctrl++K", matches no name and is refused too.
        if (known == modifierNames.end() || seen.contains(*known))
            return std::nullopt;
        seen.append(known->toString());
    }
    const bool isModifier = std::any_of(modifierNames.begin(), modifierNames.end(),
                                        [&key](QStringView name) { return key.compare(name, Qt::CaseInsensitive) == 0; });
    // "Ctrl+Alt" fails because its key is a modifier, and "Shift+K" because Shift stands alone.
    // "Shift+Ctrl+K" passes, as seen then has two entries.
    if (key.isEmpty() || isModifier || seen == QStringList{QStringLiteral("Shift")})
        return std::nullopt;
    return text;
}

QString playerChoice(const QString& text)
{
    QString name = text.trimmed();
    // The prefix goes before the comparisons below, so a full bus name ending in "any" or
    // "automatic" is treated like the bare word.
    if (name.startsWith(mprisBusPrefix))
        name = name.mid(mprisBusPrefix.size());
    // Automatic and an empty name must end up the same, so the word is reduced to an empty text.
    if (name.compare(u"automatic", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare(u"any", Qt::CaseInsensitive) == 0)
        return QStringLiteral("any");
    return name;
}

} // namespace SettingReading
