#pragma once

#include "LocalHttpServer.h"

#include <QDateTime>

#include <algorithm>

// A lyrics service on 127.0.0.1 that is busy for its first `busySeconds`, counted from its first
// request: until then it answers 429 with the seconds left in Retry-After, after that as `then`
// says.
struct BusyService {
    BusyService(int busySeconds, LocalHttpServer::Handler then)
    {
        server.setHandler([this, busySeconds, then = std::move(then)](const LocalHttpServer::Request& request) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (openAtMs == 0)
                openAtMs = now + busySeconds * 1000;
            if (now >= openAtMs)
                return then(request);
            const QByteArray left = QByteArray::number((openAtMs - now + 999) / 1000);
            return LocalHttpServer::Response{429, "{}", "application/json", 0, {{"Retry-After", left}}};
        });
    }

    // The requests that reached it while it was busy, after the first.
    qsizetype tooEarly() const
    {
        const QList<LocalHttpServer::Request>& all = server.requests();
        return all.isEmpty() ? 0 : std::count_if(all.cbegin() + 1, all.cend(), [this](const LocalHttpServer::Request& r) { return r.arrivedMs < openAtMs; });
    }

    LocalHttpServer server;
    qint64 openAtMs = 0; // wall-clock ms since the epoch; 0 before the first request
};
