#pragma once

#include <QRegularExpression>

// Matching a pattern in a view of a string without copying it. Qt 6.5 named these matchView and
// globalMatchView, and Qt 6.8 deprecates the older overloads of match and globalMatch for views.
namespace RegexView {

inline QRegularExpressionMatch match(const QRegularExpression& pattern, QStringView text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return pattern.matchView(text);
#else
    return pattern.match(text);
#endif
}

inline QRegularExpressionMatchIterator globalMatch(const QRegularExpression& pattern, QStringView text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return pattern.globalMatchView(text);
#else
    return pattern.globalMatch(text);
#endif
}

} // namespace RegexView
