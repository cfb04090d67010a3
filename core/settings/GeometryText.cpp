/*
 * Writes sizes and points as braced pairs of numbers and reads them back. Both types go through
 * the same helpers in each direction, so a size and a point have the same text form.
 */
#include "GeometryText.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <utility>

namespace GeometryText {
namespace {

QString number(double value)
{
    // "-0" would read back fine, but looks like a mistake in the settings file.
    return QString::number(value == 0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
}

QString pair(double first, double second)
{
    return QStringLiteral("{%1, %2}").arg(number(first), number(second));
}

std::optional<double> finiteNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok); // C locale; surrounding spaces are ignored
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Splits at the first comma: "{600, 92}" gives "600" and " 92", hence 600 and 92. In "{1,2,3}" the
// second part is "2,3", which is no number, so both values become 0: one bad half discards the
// good one too.
std::pair<double, double> numbersIn(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'{') || !trimmed.endsWith(u'}'))
        return {0, 0};
    const QStringView inside = trimmed.sliced(1, trimmed.size() - 2);
    const qsizetype comma = inside.indexOf(u',');
    if (comma < 0)
        return {0, 0};
    const std::optional<double> first = finiteNumber(inside.first(comma));
    const std::optional<double> second = finiteNumber(inside.sliced(comma + 1));
    if (!first || !second)
        return {0, 0};
    return {*first, *second};
}

} // namespace

QString fromSize(QSizeF size)
{
    return pair(size.width(), size.height());
}

QString fromPoint(QPointF point)
{
    return pair(point.x(), point.y());
}

QSizeF toSize(const QString& text)
{
    const auto [width, height] = numbersIn(text);
    return {width, height};
}

QPointF toPoint(const QString& text)
{
    const auto [x, y] = numbersIn(text);
    return {x, y};
}

} // namespace GeometryText
