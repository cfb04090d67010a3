#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

// The text forms in which the panel's size and origin are saved: a brace, the two numbers
// separated by a comma and a space, and a closing brace, as in "{600, 92}". Whole numbers are
// written without a fraction and others in their shortest exact form.
namespace GeometryText {

QString fromSize(QSizeF size);
QString fromPoint(QPointF point);

// Reading takes the same form, with any spacing around the numbers. Text in any other form, or
// with a number that is not finite, reads as zeros.
QSizeF toSize(const QString& text);
QPointF toPoint(const QString& text);

} // namespace GeometryText
