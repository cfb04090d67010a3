/*
 * Turns stored setting values into typed settings and enum cases back into the names they are
 * stored under. Each reader checks the variant's type before converting, so a missing or unfit
 * value ends in a default instead of an error. The enum readers and the name functions go through
 * the same meta-enum keys, so a written name reads back as the same case.
 */
#include "PlayerSettings.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace PlayerSettings {
namespace {

// Booleans fall to the default branch and give no number, though QVariant could convert them.
std::optional<double> numberIn(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

template <typename Enum>
std::optional<Enum> caseNamed(const QString& text)
{
    // Compared by hand: QMetaEnum::keyToValue would also take scope-qualified names.
    const QMetaEnum cases = QMetaEnum::fromType<Enum>();
    // The comparison is case-sensitive: "medium" finds a case, "Medium" runs through the loop and
    // leaves the default to the caller.
    for (int i = 0; i < cases.keyCount(); ++i) {
        if (text == QLatin1String(cases.key(i)))
            return Enum(cases.value(i));
    }
    return std::nullopt;
}

template <typename Enum>
QString caseName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

} // namespace

double clampedOffset(double seconds)
{
    // NaN compares false with both bounds, so clamp would hand it through; 12.5 becomes 10 and
    // -12.5 becomes -10.
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, -maximumOffset, maximumOffset);
}

double readOffset(const std::optional<QVariant>& stored)
{
    const std::optional<double> number = stored ? numberIn(*stored) : std::nullopt;
    return number ? clampedOffset(*number) : 0;
}

bool readFlag(const std::optional<QVariant>& stored, bool fallback)
{
    if (!stored)
        return fallback;
    if (stored->typeId() == QMetaType::Bool)
        return stored->toBool();
    // Only these two exact spellings count: "1", "True" and a stored integer all end at the
    // fallback.
    if (stored->typeId() == QMetaType::QString) {
        const QString text = stored->toString();
        if (text == u"true")
            return true;
        if (text == u"false")
            return false;
    }
    return fallback;
}

TextSize readTextSize(const std::optional<QVariant>& stored)
{
    if (!stored || stored->typeId() != QMetaType::QString)
        return TextSize::window;
    return caseNamed<TextSize>(stored->toString()).value_or(TextSize::window);
}

FloaterStyle readStyle(const std::optional<QVariant>& stored)
{
    const bool glass = stored && stored->typeId() == QMetaType::QString && stored->toString() == u"glass";
    return glass ? FloaterStyle::glass : FloaterStyle::album;
}

RomanizationMode readRomanization(const std::optional<QVariant>& stored)
{
    if (!stored || stored->typeId() != QMetaType::QString)
        return RomanizationMode::off;
    return caseNamed<RomanizationMode>(stored->toString()).value_or(RomanizationMode::off);
}

QString name(TextSize size) { return caseName(size); }
QString name(FloaterStyle style) { return caseName(style); }
QString name(RomanizationMode romanization) { return caseName(romanization); }

} // namespace PlayerSettings
