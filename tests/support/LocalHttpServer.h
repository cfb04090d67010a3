#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

// A real HTTP/1.1 server on 127.0.0.1 for tests. Each request is answered by the handler
// (by default: 404), optionally after a delay, and then the connection is closed. It notes when
// each request arrived and was answered, and how many it held at most at once.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;        // as long as its Content-Length says
        qint64 arrivedMs = 0;   // wall-clock milliseconds since the epoch
        qint64 answeredMs = -1; // when its answer was sent; -1 while it was not (or never)

        QByteArray header(const QByteArray& name) const;
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;
        QList<QPair<QByteArray, QByteArray>> headers; // sent besides the content's own
    };

    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);

    QUrl baseUrl() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const QList<Request>& requests() const { return m_requests; }
    // Requests whose client closed the connection before their answer was sent.
    int abandoned() const { return m_abandoned; }
    // The most requests that had arrived and were neither answered nor abandoned at one time.
    int mostAtOnce() const { return m_mostAtOnce; }

private:
    void accept();
    void open(int change);

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    int m_abandoned = 0;
    int m_open = 0;
    int m_mostAtOnce = 0;
};
