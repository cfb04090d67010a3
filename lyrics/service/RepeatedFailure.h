#pragma once

#include <QString>

// Says when a failure that repeats should be logged: the first time, and again only when its
// reason changes or after it cleared. Everything else is the same failure said already.
class RepeatedFailure {
public:
    // A failure with this reason; true when it is to be logged.
    bool failed(const QString& reason);
    // A success; true when it ends a failure that was logged.
    bool succeeded();

private:
    QString m_logged; // the reason said last; empty while nothing fails
};
