#pragma once

#include <QMetaEnum>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// How stored values read back. Stores may hand values back as strings (an INI file, or a value
// written by hand, keeps "true" and "1.5"), so the rules accept those forms too. Each rule gives
// nothing for a value that does not read; the settings then use the key's default.
namespace SettingReading {

inline constexpr double maximumOffset = 10; // seconds either way

// NaN reads as 0; everything else is clamped to [-10, 10], infinities included.
double clampedOffset(double seconds);

// A number, or a string that reads fully as one (NaN and infinities too).
std::optional<double> number(const QVariant& stored);
// number(), clamped.
std::optional<double> offset(const QVariant& stored);

inline constexpr double maximumReactionTime = 1; // seconds

// NaN reads as 0; everything else is clamped to [0, 1].
double clampedReactionTime(double seconds);
// A number, or a string that reads fully as one, clamped.
std::optional<double> reactionTime(const QVariant& stored);

// A boolean, or the string "true" or "false".
std::optional<bool> flag(const QVariant& stored);
// A string naming a case of `cases` exactly (not scope-qualified, not in another case).
std::optional<int> choice(const QVariant& stored, const QMetaEnum& cases);
// Any text; a number or a list is not one.
std::optional<QString> text(const QVariant& stored);
// A list of texts, or one text (an INI file gives a single entry back as text).
std::optional<QStringList> texts(const QVariant& stored);
// The "{W, H}" and "{X, Y}" forms of GeometryText; QSettings reads a hand-written, unquoted
// {600, 92} as the list ("{600", "92}"), which reads too. A text in another form reads as zeros.
std::optional<QSizeF> size(const QVariant& stored);
std::optional<QPoint> point(const QVariant& stored);

// A colour as "#rrggbb" (its digits in either case; given back in lower case), or, with
// album, the word "album".
std::optional<QString> color(const QVariant& stored, bool album);

// A key combination in Qt's portable text: modifiers among Ctrl, Alt, Shift and Meta (in any
// case), each once, at least one of them not Shift, then '+' and a key that is no modifier
// ("Ctrl+Alt+K", "Meta+F9", "Ctrl++"). Given back as written.
std::optional<QString> keyCombination(const QString& text);

// The "player" setting as the bridges follow it: empty for automatic ("automatic" in any case, or
// nothing), "any" (in any case), else the name trimmed, without the org.mpris.MediaPlayer2. prefix
// of a full bus name.
QString playerChoice(const QString& text);

} // namespace SettingReading
