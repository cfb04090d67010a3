#include "Artwork.h"
#include "ArtworkLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

// The platform's usual request time-out: without one a server that stops sending would keep
// the load waiting forever.
constexpr int transferTimeoutMs = 60'000;

// Qt's HTTP thread finishes tearing a request down (an abort above all) a moment after the main
// thread has heard the request end. A program that ends right then would take the manager and
// that thread down half-way and leak what the request held.
constexpr std::chrono::milliseconds httpTeardown{100};
QElapsedTimer lastRequestEnded;

QPointer<QNetworkAccessManager>& manager()
{
    static QPointer<QNetworkAccessManager> instance;
    return instance;
}

// At the application's end, once the last request had its teardown time.
void destroyNetwork()
{
    if (lastRequestEnded.isValid() && !lastRequestEnded.hasExpired(httpTeardown.count()))
        QThread::msleep(std::chrono::milliseconds(httpTeardown.count() - lastRequestEnded.elapsed()).count());
    delete manager().data();
}

// One network session for artwork, separate from the lyrics service's, on the main thread.
QNetworkAccessManager& network()
{
    if (!manager()) {
        manager() = new QNetworkAccessManager(QCoreApplication::instance());
        qAddPostRoutine(destroyNetwork);
    }
    return *manager();
}

void deliverLater(Artwork::Completion completion, std::optional<ArtworkBundle> result)
{
    QMetaObject::invokeMethod(
        &network(), [completion = std::move(completion), result = std::move(result)] { completion(result); }, Qt::QueuedConnection);
}

// Runs work on a worker thread and hands its result to completion on the main thread. The
// watcher is gone before completion runs (queued on the manager), so a caller whose event
// loop ends in completion leaves nothing behind.
void processInBackground(std::function<std::optional<ArtworkBundle>()> work, Artwork::Completion completion)
{
    using Watcher = QFutureWatcher<std::optional<ArtworkBundle>>;
    auto* watcher = new Watcher(&network());
    QObject::connect(watcher, &QFutureWatcherBase::finished, &network(), [watcher = QPointer(watcher), completion = std::move(completion)] {
        if (!watcher)
            return;
        std::optional<ArtworkBundle> result;
        {
            const std::unique_ptr<Watcher> finished(watcher.data());
            // Taken, not copied, so the caller holds the only reference to the images.
            QFuture<std::optional<ArtworkBundle>> future = finished->future();
            result = future.resultCount() > 0 ? future.takeResult() : std::nullopt;
        }
        completion(std::move(result));
    }, Qt::QueuedConnection);
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

std::optional<ArtworkBundle> bundleFrom(const QByteArray& body)
{
    const std::optional<QImage> cover = Artwork::decode(body);
    return cover ? Artwork::process(*cover) : std::nullopt;
}

// A local cover, read on the worker. Only regular files, and no more than a download may
// hold: a player may name a device or a pipe.
std::optional<ArtworkBundle> bundleFromFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray body = file.read(Artwork::maxDownloadBytes + 1);
    return body.size() > Artwork::maxDownloadBytes ? std::nullopt : bundleFrom(body);
}

void download(const QUrl& url, Artwork::Completion completion)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = network().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > Artwork::maxDownloadBytes || total > Artwork::maxDownloadBytes)
            reply->abort();
    });
    // Queued on the manager, so the reply is deleted before completion runs.
    QObject::connect(reply, &QNetworkReply::finished, &network(), [reply = QPointer(reply), completion = std::move(completion)] {
        if (!reply)
            return;
        const std::unique_ptr<QNetworkReply> finished(reply.data());
        lastRequestEnded.start();
        if (finished->error() != QNetworkReply::NoError) {
            qCDebug(artworkLog).noquote() << "no cover from" << finished->url().toDisplayString() << "because" << finished->errorString();
            return completion(std::nullopt);
        }
        processInBackground([body = finished->readAll()] { return bundleFrom(body); }, completion);
    }, Qt::QueuedConnection);
}

} // namespace

void Artwork::load(const QString& urlText, Completion completion)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    const std::optional<QUrl> url = artworkUrl(urlText);
    if (!url)
        deliverLater(std::move(completion), std::nullopt);
    else if (url->isLocalFile())
        processInBackground([path = url->toLocalFile()] { return bundleFromFile(path); }, std::move(completion));
    else
        download(*url, std::move(completion));
}
