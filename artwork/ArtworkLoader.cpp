#include "Artwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The platform's usual request time-out: without one a server that stops sending would keep
// the load waiting forever.
constexpr int transferTimeoutMs = 60'000;

// One network session for artwork, separate from the lyrics service's. A child of the
// application, so it lives on the main thread and pending loads end with the application.
QNetworkAccessManager& network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

void deliverLater(Artwork::Completion completion, std::optional<ArtworkBundle> result)
{
    QMetaObject::invokeMethod(
        &network(), [completion = std::move(completion), result = std::move(result)] { completion(result); }, Qt::QueuedConnection);
}

// Runs work on a worker thread and hands its result to completion on the main thread.
void processInBackground(std::function<std::optional<ArtworkBundle>()> work, Artwork::Completion completion)
{
    auto* watcher = new QFutureWatcher<std::optional<ArtworkBundle>>(&network());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, completion = std::move(completion)] {
        watcher->deleteLater();
        // Taken, not copied, so the caller holds the only reference to the images.
        QFuture<std::optional<ArtworkBundle>> future = watcher->future();
        completion(future.resultCount() > 0 ? future.takeResult() : std::nullopt);
    });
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
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            completion(std::nullopt);
            return;
        }
        processInBackground([body = reply->readAll()] { return bundleFrom(body); }, completion);
    });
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
