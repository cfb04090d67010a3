#pragma once

#include "Instant.h"
#include "LyricsRecord.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

// Why a lookup failed.
struct LookupError {
    enum class Kind {
        server,    // an HTTP status other than 200 and 404 (status), or 0 for an answer that was not HTTP
        transport, // the HTTP client's own failure: no network, time-out, TLS
        tooLarge,  // an answer over the size cap; its connection was closed
        busy,      // the service asked to wait (429, or 503 with Retry-After) until retryAt; also
                   // every request refused without being sent until then
    };

    Kind kind = Kind::server;
    int status = 0;
    // For the log and the user, in the user's language: "HTTP 503 from lrclib.net", "… timed out
    // after 10 s".
    QString reason;
    std::optional<Instant> retryAt; // only for busy

    static LookupError server(int status, const QString& host)
    {
        return {Kind::server, status,
                status ? QCoreApplication::translate("LookupError", "HTTP %1 from %2").arg(status).arg(host)
                       : QCoreApplication::translate("LookupError", "%1 gave an answer that is not HTTP").arg(host)};
    }
    static LookupError transport(const QString& reason) { return {Kind::transport, 0, reason}; }
    static LookupError tooLarge(const QString& host)
    {
        return {Kind::tooLarge, 0, QCoreApplication::translate("LookupError", "the answer from %1 is too large").arg(host)};
    }
    // The reason names the answer that asked to wait: "HTTP 429 from lrclib.net".
    static LookupError busy(int status, const QString& host, Instant retryAt)
    {
        return {Kind::busy, status, QCoreApplication::translate("LookupError", "HTTP %1 from %2").arg(status).arg(host), retryAt};
    }

    bool operator==(const LookupError&) const = default;
};

// A finished lookup: the record found (absent when there is none), or the error.
struct LookupResult {
    std::optional<LyricsRecord> record;
    std::optional<LookupError> error;

    bool operator==(const LookupResult&) const = default;
};

// Asynchronous lookups: starting one returns its abort function. A lookup calls its completion
// exactly once, later from the event loop, unless it was aborted first; aborting it after that
// does nothing.
using LookupDone = std::function<void(const LookupResult&)>;
using AbortLookup = std::function<void()>;
using Lookup = std::function<AbortLookup(LookupDone)>;
