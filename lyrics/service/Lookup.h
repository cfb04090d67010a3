#pragma once

#include "LyricsRecord.h"

#include <functional>
#include <optional>

// Why a lookup failed.
struct LookupError {
    enum class Kind {
        server,    // an HTTP status other than 200 and 404 (status), or 0 for an answer that was not HTTP
        transport, // the HTTP client's own failure: no network, time-out, TLS
        tooLarge,  // an answer over the size cap; its connection was closed
    };

    Kind kind = Kind::server;
    int status = 0;

    static LookupError server(int status) { return {Kind::server, status}; }
    static LookupError transport() { return {Kind::transport, 0}; }
    static LookupError tooLarge() { return {Kind::tooLarge, 0}; }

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
