#include "DiagnosticsLog.h"

#include "DiagnosticsLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Diagnostics {

bool resetAtLaunch(qint64 size)
{
    return size <= 0 || size > maximumLogSize;
}

bool resetAfterRecord(qint64 endPosition)
{
    return endPosition > maximumLogSize;
}

QString defaultLogPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QString state = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    // The XDG rule: a relative value is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    return state + QStringLiteral("/Tunewisp/Tunewisp.log");
}

} // namespace Diagnostics

namespace {

// A fresh handle for every write, so a file deleted or replaced behind our back is never written
// through a stale descriptor.
bool openExisting(QFile& file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

} // namespace

DiagnosticsLog::DiagnosticsLog(QString path)
    : m_path(std::move(path))
{
}

void DiagnosticsLog::start(Instant now)
{
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    if (Diagnostics::resetAtLaunch(info.exists() ? info.size() : 0)) {
        QSaveFile empty(m_path);
        if (empty.open(QIODevice::WriteOnly))
            empty.commit();
    }
    append(Diagnostics::launchHeader(now));
}

void DiagnosticsLog::append(const QString& text) const
{
    QFile file(m_path);
    if (openExisting(file))
        file.write(text.toUtf8());
}

void DiagnosticsLog::appendRecord(const QString& record) const
{
    QFile file(m_path);
    if (!openExisting(file))
        return;
    file.write(record.toUtf8());
    if (Diagnostics::resetAfterRecord(file.pos()))
        file.resize(0);
}
