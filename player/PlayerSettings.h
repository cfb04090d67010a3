#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The six user settings of the player model: their keys in the settings store and the rules
// that read stored values back. Stores may hand values back as strings (an INI file keeps
// "true" and "1.5"), so the rules accept those forms too.
namespace PlayerSettings {
Q_NAMESPACE

// `window` scales the text with the panel; the others are fixed sizes.
enum class TextSize { window, small, medium, large };
Q_ENUM_NS(TextSize)

// `album` draws with the cover's colours; `glass` as frosted glass.
enum class FloaterStyle { album, glass };
Q_ENUM_NS(FloaterStyle)

// Lines in other scripts also in Latin letters: `belowEachLine` under the line, `instead` in its
// place.
enum class RomanizationMode { off, belowEachLine, instead };
Q_ENUM_NS(RomanizationMode)

inline const QString syncOffsetKey = QStringLiteral("syncOffset");
inline const QString karaokeKey = QStringLiteral("karaoke");
inline const QString beatsKey = QStringLiteral("beats");
inline const QString textSizeKey = QStringLiteral("textSize");
inline const QString styleKey = QStringLiteral("style");
inline const QString romanizationKey = QStringLiteral("romanization");

inline constexpr double maximumOffset = 10; // seconds either way

// NaN reads as 0; everything else is clamped to [-10, 10], infinities included.
double clampedOffset(double seconds);

// A number, or a string that reads fully as one, clamped; anything else (missing included) is 0.
double readOffset(const std::optional<QVariant>& stored);
// A boolean, or the string "true" or "false"; anything else counts as missing and gives `fallback`.
bool readFlag(const std::optional<QVariant>& stored, bool fallback);
// A string naming a case exactly; anything else is `window`.
TextSize readTextSize(const std::optional<QVariant>& stored);
// Only "glass" is `glass`; anything else, a missing key included, is `album`.
FloaterStyle readStyle(const std::optional<QVariant>& stored);
// A string naming a case exactly; anything else is `off`.
RomanizationMode readRomanization(const std::optional<QVariant>& stored);

// The stored form and raw value of each case: its name.
QString name(TextSize size);
QString name(FloaterStyle style);
QString name(RomanizationMode romanization);

} // namespace PlayerSettings

using TextSize = PlayerSettings::TextSize;
using FloaterStyle = PlayerSettings::FloaterStyle;
using RomanizationMode = PlayerSettings::RomanizationMode;
