#pragma once

#include "Instant.h"
#include "Lookup.h"
#include "RepeatedFailure.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <map>

class QNetworkAccessManager;
class QNetworkReply;

// The one way requests reach the lyrics service, so that it is asked as it wants to be: with
// our User-Agent, at most two requests at a time (the rest wait their turn in order), and not at
// all while it has asked to wait. An answer of 429, or 503 with Retry-After, stops every request
// until the time it names (RetryAfter::backOff, at most 10 minutes); until then a request is
// refused without being sent, with LookupError::busy and that time, or, if it asks to, waits
// and goes once the time has come. Paced requests (the chooser's search as the user types) go
// at most one a second. A failure of the service that repeats is logged once until a request
// succeeds again. Completions run later from the event loop, never inside send(), and not after
// the request's abort function ran.
class ServiceGate : public QObject {
    Q_OBJECT

public:
    static constexpr int maxInFlight = 2;
    static constexpr std::chrono::milliseconds pacedGap{1000};
    static constexpr int requestTimeoutMs = 10'000;         // without a byte moving
    static constexpr qint64 maxBodyBytes = 8 * 1024 * 1024; // larger answers fail

    enum class WhileBusy { refuse, wait };

    struct Request {
        QByteArray method = "GET";
        QUrl url;
        QByteArray json; // the body of a POST
        QList<QPair<QByteArray, QByteArray>> headers;
        WhileBusy whileBusy = WhileBusy::refuse;
        bool paced = false;
    };

    // The service's answer (its status and body), or the error that kept it: transport, too
    // large, not HTTP (status 0, LookupError::server), busy.
    struct Reply {
        int status = 0;
        QByteArray body;
        std::optional<LookupError> error;
    };
    using Done = std::function<void(const Reply&)>;

    // The network manager must outlive the gate. A request that moves no byte for timeoutMs fails.
    explicit ServiceGate(QNetworkAccessManager* network, int timeoutMs = requestTimeoutMs, QObject* parent = nullptr);
    ~ServiceGate() override;

    AbortLookup send(Request request, Done done);

    // "host" or "host:port", as reasons name the service.
    static QString host(const QUrl& url);

    // While the service has asked to wait: the time it takes requests again.
    std::optional<Instant> busyUntil() const;
    int inFlight() const { return int(m_flights.size()); }

private:
    struct Pending {
        quint64 id;
        Request request;
        Done done;
    };
    struct Flight {
        QNetworkReply* reply;
        Done done;
        bool tooLarge = false;
    };

    void pump();
    void start(Pending pending);
    void finished(quint64 id);
    void refuse(Pending pending);
    void abort(quint64 id);
    // Stops every request for wait (unless an earlier answer asked for longer); the busy error
    // every request gets until then.
    LookupError backOff(Seconds wait, LookupError busy);
    void note(const Reply& reply, const QString& host);
    bool isBusy() const { return !m_open.hasExpired(); }
    static void armFor(QTimer& timer, const QDeadlineTimer& deadline);

    QNetworkAccessManager* m_network;
    int m_timeoutMs;
    quint64 m_lastId = 0;
    std::deque<Pending> m_waiting;
    std::map<quint64, Flight> m_flights;
    QList<quint64> m_refusals; // refused, their completions not run yet
    QDeadlineTimer m_open;      // expired while requests may go
    LookupError m_busy;         // the answer that asked to wait, with the time it named
    QDeadlineTimer m_nextPaced; // when the next paced request may go
    QTimer m_openTimer;
    QTimer m_paceTimer;
    RepeatedFailure m_failure;
};
