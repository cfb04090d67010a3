/*
 * Builds the log's lines as strings; opening and writing the file is the caller's part. Views
 * errors and display paths are flattened to one line first.
 */
#include "DiagnosticsLines.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace Diagnostics {

QString launchHeader(Instant now)
{
    // Floored, not truncated, so times before 1970 round down as well: -0.0005 s gives -1 ms, not
    // 0.
    const auto msecs = qint64(std::floor(now.time_since_epoch().count() * 1000));
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
    // The offset is fixed text, true only because the time was built in UTC.
    return QStringLiteral("--- launch ") + utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000\n");
}

QString actionLine(const QString& action, const std::optional<QString>& value)
{
    QString line = QStringLiteral("ACTION ") + action;
    if (value)
        line += u' ' + *value;
    return line + u'\n';
}

QString loginItemErrorLine(const QString& description)
{
    return QStringLiteral("loginItem error ") + description + u'\n';
}

QString viewsErrorLine(const QString& error)
{
    // Replaces in a copy, as the argument is const; an inner line feed would split the entry.
    return QStringLiteral("views error ") + QString(error).replace(u'\n', u' ') + u'\n';
}

QString displayLine(const QString& path)
{
    return QStringLiteral("display ") + QString(path).replace(u'\n', u' ') + u'\n';
}

} // namespace Diagnostics
