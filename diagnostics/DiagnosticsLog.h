#pragma once

#include "Instant.h"

#include <QString>

// The diagnostics log: one UTF-8 text file that only ever grows by whole lines, kept near
// 2,000,000 bytes by starting over rather than by rotating. Every file error is ignored: a line
// that cannot be written is lost, and the application carries on.
namespace Diagnostics {

// The bound on the file's size, in bytes.
inline constexpr qint64 maximumLogSize = 2'000'000;

// At launch a file of this size (a missing file counts as 0) is replaced by an empty one. An empty
// file is replaced too, as that is how a missing log comes into existence.
bool resetAtLaunch(qint64 size);
// A record that leaves the file this long empties it, itself included, so the next record starts
// a fresh file.
bool resetAfterRecord(qint64 endPosition);

// $XDG_STATE_HOME/Tunewisp/Tunewisp.log, ~/.local/state when the variable is unset or relative.
QString defaultLogPath();

} // namespace Diagnostics

class DiagnosticsLog {
public:
    explicit DiagnosticsLog(QString path = Diagnostics::defaultLogPath());

    const QString& path() const { return m_path; }

    // Once per launch: makes the log's folder, empties a missing, empty or oversized file and
    // appends the launch header.
    void start(Instant now);
    // Appends `text` unchanged; the caller supplies the line feed. Never creates the file, so
    // a log deleted while the application runs stays away until the next launch.
    void append(const QString& text) const;
    // Appends a state record, then empties the file if the record took it past the bound.
    void appendRecord(const QString& record) const;

private:
    QString m_path;
};
