/*
 * Accepts connections on a local port, collects one request from each, asks the handler for a
 * response and sends it from a timer. The state of a connection lives in properties on its socket:
 * "buffer" holds the bytes so far, "answered" means the request went to the handler, and "replied"
 * means the response is being sent. open() keeps the count of requests in hand, raised when one is
 * taken and lowered once, either by its reply or by an early disconnect. It all runs from signals
 * and timers, so the thread needs a running event loop.
 */
#include "LocalHttpServer.h"

#include <QDateTime>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

std::optional<LocalHttpServer::Request> parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2)
        return std::nullopt;
    LocalHttpServer::Request request;
    request.method = requestLine[0];
    const QUrl url(QString::fromUtf8(requestLine[1]));
    request.path = url.path();
    request.query = QUrlQuery(url);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Splits at the first colon only, so "Host: localhost:80" keeps "localhost:80" as its
        // value. Lines without a name before a colon are skipped.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return request;
}

qsizetype contentLength(const LocalHttpServer::Request& request)
{
    // A missing or unreadable header gives 0, which means no body.
    return request.header("Content-Length").toLongLong();
}

} // namespace

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
    , m_handler([](const Request&) { return Response{404, "{}"}; })
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    // Port 0 lets the system pick a free port, which baseUrl() then reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LocalHttpServer::open(int change)
{
    m_open += change;
    m_mostAtOnce = std::max(m_mostAtOnce, m_open);
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // A socket that closes before its request was complete is not counted, and after a
            // reply the count has already been lowered.
            if (socket->property("answered").toBool() && !socket->property("replied").toBool()) {
                ++m_abandoned;
                open(-1);
            }
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Anything the client sends after its first request is ignored.
            if (socket->property("answered").toBool())
                return;
            QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
            socket->setProperty("buffer", buffer);
            // readyRead may fire with any part of a request, so the buffer is kept and parsed
            // again each time until the head's blank line has arrived.
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            std::optional<Request> request = parseHead(buffer.left(end));
            if (request) {
                request->body = buffer.mid(end + 4);
                // With a Content-Length of 10 and 4 bytes of body here, this waits for the next
                // readyRead.
                if (request->body.size() < contentLength(*request))
                    return; // the rest of the body is on its way
                request->body.truncate(contentLength(*request));
                request->arrivedMs = QDateTime::currentMSecsSinceEpoch();
            }
            socket->setProperty("answered", true);
            open(1);
            // The handler runs before the request is appended, so requests() does not yet hold the
            // current one when a handler looks. A malformed head gets a 400 and is never listed,
            // though it counts as open.
            const Response response = request ? m_handler(*request) : Response{400, {}};
            const qsizetype index = m_requests.size();
            if (request)
                m_requests.append(*request);

            // The client may leave during the delay and its socket be deleted; the QPointer then
            // turns null. The request is remembered by index because later requests can make the
            // list move its elements.
            QPointer<QTcpSocket> target(socket);
            QTimer::singleShot(response.delayMs, this, [this, target, response, index, known = request.has_value()] {
                if (!target || target->state() != QAbstractSocket::ConnectedState)
                    return;
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
                reply += "Content-Type: " + response.contentType + "\r\n";
                for (const auto& [name, value] : response.headers)
                    reply += name + ": " + value + "\r\n";
                reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                reply += "Connection: close\r\n\r\n";
                reply += response.body;
                // Set before the socket is closed, or the disconnected handler would count this
                // request as abandoned and lower the open count twice.
                target->setProperty("replied", true);
                if (known)
                    m_requests[index].answeredMs = QDateTime::currentMSecsSinceEpoch();
                open(-1);
                target->write(reply);
                // Closes only after the written reply has gone out.
                target->disconnectFromHost();
            });
        });
    }
}
