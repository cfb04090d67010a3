/*
 * Keeps the last failure reason, so equal failures in a row report only once.
 */
#include "RepeatedFailure.h"

#include <utility>

bool RepeatedFailure::failed(const QString& reason)
{
    if (reason == m_logged)
        return false;
    m_logged = reason;
    return true;
}

bool RepeatedFailure::succeeded()
{
    return !std::exchange(m_logged, QString()).isEmpty();
}
