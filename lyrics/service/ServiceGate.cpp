/*
 * Queues requests and decides when each may go out. send() only appends to m_waiting and schedules
 * pump(), which walks the queue in order and starts, holds back or refuses entries. A started
 * request sits in m_flights until finished() or abort() takes it out; a refused one leaves its id
 * in m_refusals until its completion runs. Taking an id out of these places is what keeps an
 * aborted completion from running. pump() has to run again whenever a slot frees or a deadline
 * passes, which finished(), abort() and the two timers see to.
 */
#include "ServiceGate.h"

#include "LyricsLog.h"
#include "RetryAfter.h"
#include "TimeOfDay.h"
#include "UserAgent.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {

constexpr int firstServerError = 500;

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Codes below 200 are the connection's and the proxy's; above come the HTTP answers.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QString transportReason(const QNetworkReply& reply, int timeoutMs)
{
    const QString host = ServiceGate::host(reply.url());
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError: return QCoreApplication::translate("LookupError", "connection refused by %1").arg(host);
    case QNetworkReply::HostNotFoundError: return QCoreApplication::translate("LookupError", "host %1 not found").arg(host);
    // The transfer time-out ends the request the way an abort does; the gate's own aborts never
    // get here.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("LookupError", "%1 timed out after %2 s").arg(host).arg(timeoutMs / 1000.0);
    default: return QStringLiteral("%1: %2").arg(host, reply.errorString());
    }
}

} // namespace

ServiceGate::ServiceGate(QNetworkAccessManager* network, int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_timeoutMs(timeoutMs)
{
    // The timers only wake pump(), which checks the deadlines itself and arms them again if
    // something still has to wait.
    for (QTimer* timer : {&m_openTimer, &m_paceTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, &ServiceGate::pump);
    }
}

ServiceGate::~ServiceGate()
{
    // abort() can emit finished, but that connection is queued, so nothing reaches back into the
    // map during this loop. Completions still outstanding are dropped without being called.
    for (auto& [id, flight] : m_flights) {
        flight.reply->abort();
        delete flight.reply;
    }
}

AbortLookup ServiceGate::send(Request request, Done done)
{
    const quint64 id = ++m_lastId;
    m_waiting.push_back({id, std::move(request), std::move(done)});
    // From the event loop: an answer never comes inside this call, not even a refusal.
    QMetaObject::invokeMethod(this, &ServiceGate::pump, Qt::QueuedConnection);
    // The abort function may outlive the gate; it then does nothing.
    return [gate = QPointer(this), id] {
        if (gate)
            gate->abort(id);
    };
}

QString ServiceGate::host(const QUrl& url)
{
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

std::optional<Instant> ServiceGate::busyUntil() const
{
    // m_busy keeps its old value after the wait is over, so it counts only while the gate is busy.
    return isBusy() ? m_busy.retryAt : std::nullopt;
}

void ServiceGate::pump()
{
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        // Refusals need no free slot, so this comes before the limit on requests in flight.
        // Entries that chose to wait keep their place in the queue.
        if (isBusy()) {
            if (it->request.whileBusy == WhileBusy::refuse) {
                Pending refused = std::move(*it);
                it = m_waiting.erase(it);
                refuse(std::move(refused));
            } else {
                ++it;
            }
            continue;
        }
        if (inFlight() >= maxInFlight)
            break;
        // A paced request that is too early is stepped over, not waited for, so unpaced ones
        // behind it can overtake it. Of two paced requests queued together, the first starts and
        // sets m_nextPaced, and the second arms the timer in the same pass.
        if (it->request.paced && !m_nextPaced.hasExpired()) {
            armFor(m_paceTimer, m_nextPaced);
            ++it;
            continue;
        }
        Pending next = std::move(*it);
        it = m_waiting.erase(it);
        start(std::move(next));
    }
    if (isBusy() && !m_waiting.empty())
        armFor(m_openTimer, m_open);
}

void ServiceGate::armFor(QTimer& timer, const QDeadlineTimer& deadline)
{
    // Rounded up, so the timer never fires before the deadline; pump() looks again anyway.
    const qint64 ms = (deadline.remainingTimeNSecs() + 999'999) / 1'000'000;
    // With 1,200,001 ns left this gives 2 ms; a deadline that has just passed gives 0, raised to
    // 1.
    timer.start(std::chrono::milliseconds(std::max<qint64>(ms, 1)));
}

void ServiceGate::start(Pending pending)
{
    const Request& request = pending.request;
    if (request.paced)
        m_nextPaced.setRemainingTime(pacedGap);

    QNetworkRequest outgoing(request.url);
    outgoing.setTransferTimeout(m_timeoutMs);
    outgoing.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    QNetworkReply* reply = nullptr;
    if (request.method == "POST") {
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = m_network->post(outgoing, request.json);
    } else {
        reply = m_network->get(outgoing);
    }

    const quint64 id = pending.id;
    // Stored before the signals are connected. The handlers look the flight up by id, since it may
    // be gone when they run.
    m_flights.emplace(id, Flight{reply, std::move(pending.done)});
    connect(reply, &QNetworkReply::downloadProgress, this, [this, id](qint64 received, qint64 total) {
        const auto flight = m_flights.find(id);
        // An announced length over the limit stops the transfer early; if the length is unknown,
        // the bytes received decide.
        if (flight != m_flights.end() && !flight->second.tooLarge && (received > maxBodyBytes || total > maxBodyBytes)) {
            // Set before the abort, which ends the reply as cancelled: finished() would otherwise
            // report a time-out.
            flight->second.tooLarge = true;
            flight->second.reply->abort();
        }
    });
    // Queued, so the reply is deleted before the completion runs: a caller whose event loop ends
    // in it leaves no request behind.
    connect(reply, &QNetworkReply::finished, this, [this, id] { finished(id); }, Qt::QueuedConnection);
}

void ServiceGate::finished(quint64 id)
{
    const auto found = m_flights.find(id);
    // The request was aborted after its finished signal had been queued.
    if (found == m_flights.end())
        return;
    Flight flight = std::move(found->second);
    // Taken out before the completion runs, so its slot is free and an abort from inside the
    // completion finds nothing.
    m_flights.erase(found);
    std::unique_ptr<QNetworkReply> finished(flight.reply);
    const QString host = ServiceGate::host(finished->url());

    Reply reply;
    const QVariant status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (flight.tooLarge) {
        reply.error = LookupError::tooLarge(host);
    } else if (isTransportError(finished->error())) {
        reply.error = LookupError::transport(transportReason(*finished, m_timeoutMs));
    } else if (!status.isValid()) {
        reply.error = LookupError::server(0, host);
    } else {
        reply.status = status.toInt();
        reply.body = finished->readAll();
        // Checked again on the bytes really read, as the earlier check depends on progress
        // signals.
        if (reply.body.size() > maxBodyBytes) {
            reply.error = LookupError::tooLarge(host);
        } else if (const std::optional<Seconds> wait = RetryAfter::backOff(reply.status, finished->rawHeader("Retry-After"), wallClockNow())) {
            reply.error = backOff(*wait, LookupError::busy(reply.status, host, {}));
        }
    }
    finished.reset();
    note(reply, host);

    // The completion may delete the gate, so members are touched afterwards only if it still
    // exists.
    const QPointer<ServiceGate> self(this);
    flight.done(reply);
    if (self)
        pump();
}

// If one answer asks for 120 s and another in flight then asks for 30 s, the first deadline stays
// and both requests get its error. The gate itself goes by m_open; retryAt is the same moment as
// wall-clock time, for callers.
LookupError ServiceGate::backOff(Seconds wait, LookupError busy)
{
    const auto ns = std::chrono::nanoseconds(std::llround(wait.count() * 1e9));
    const QDeadlineTimer open(ns, Qt::PreciseTimer);
    // Two answers may ask at once: the later time holds.
    if (!isBusy() || open > m_open) {
        m_open = open;
        busy.retryAt = wallClockNow() + wait;
        m_busy = busy;
    }
    return m_busy;
}

void ServiceGate::refuse(Pending pending)
{
    // The completion is queued because pump() is still walking m_waiting, which a completion
    // calling abort() could change. Until it runs, the id here lets abort() cancel it. The error
    // is copied, as m_busy may be replaced meanwhile.
    m_refusals.append(pending.id);
    QMetaObject::invokeMethod(this, [this, pending = std::move(pending), refusal = m_busy] {
        if (m_refusals.removeOne(pending.id))
            pending.done({0, {}, refusal});
    }, Qt::QueuedConnection);
}

void ServiceGate::abort(quint64 id)
{
    if (m_refusals.removeOne(id))
        return;
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(), [id](const Pending& p) { return p.id == id; });
    if (waiting != m_waiting.end()) {
        // No slot was freed, so pump() need not run.
        m_waiting.erase(waiting);
        return;
    }
    const auto flight = m_flights.find(id);
    if (flight == m_flights.end())
        return;
    QNetworkReply* reply = flight->second.reply;
    // Erased before the reply is aborted, so the finished() call this may queue finds no flight
    // and runs no completion.
    m_flights.erase(flight);
    reply->abort();
    reply->deleteLater();
    // Its place is free: the connection is closed.
    QMetaObject::invokeMethod(this, &ServiceGate::pump, Qt::QueuedConnection);
}

void ServiceGate::note(const Reply& reply, const QString& host)
{
    // A 404, or another status below 500 that carries no error, shows that the service is
    // answering and so ends a logged failure.
    if (!reply.error && reply.status < firstServerError) {
        if (m_failure.succeeded())
            qCInfo(lyricsLog) << "the lyrics service answers again";
        return;
    }
    const LookupError error = reply.error.value_or(LookupError::server(reply.status, host));
    // Only the reason is compared: a new retry time with the same reason is not logged again.
    if (!m_failure.failed(error.reason))
        return;
    if (error.retryAt)
        qCWarning(lyricsLog).noquote() << "the lyrics service is busy (" + error.reason + "): no requests until" << clockTimeText(*error.retryAt)
                                       << "(said once until it answers again)";
    else
        qCWarning(lyricsLog).noquote() << "requests to the lyrics service fail:" << error.reason << "(said once until one succeeds)";
}
