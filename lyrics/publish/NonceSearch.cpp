/*
 * Keeps the search and the thread that owns this object apart: the worker gets its own copies of
 * the inputs and shares one block of flag, count and result. A timer on the owner's side polls the
 * count, and the worker's end stops the timer and gives out the result.
 */
#include "NonceSearch.h"

#include "ProofOfWork.h"

#include <QThread>

namespace {

constexpr std::chrono::milliseconds progressInterval{100};

} // namespace

NonceSearch::NonceSearch(QByteArray prefix, QByteArray target, QObject* parent)
    : QObject(parent)
    , m_prefix(std::move(prefix))
    , m_target(std::move(target))
    , m_expected(ProofOfWork::expectedHashes(m_target))
{
    m_progress.setInterval(progressInterval);
    connect(&m_progress, &QTimer::timeout, this, [this] { emit progressed(tried()); });
}

NonceSearch::~NonceSearch()
{
    if (m_thread) {
        m_shared->cancelled = true;
        m_thread->wait();
        delete m_thread;
    }
}

void NonceSearch::start()
{
    // m_thread is never cleared, so one object runs one search.
    if (m_thread)
        return;
    m_thread = QThread::create([shared = m_shared, prefix = m_prefix, target = m_target] {
        shared->nonce = ProofOfWork::search(prefix, target, shared->cancelled, shared->tried);
    });
    m_thread->setObjectName(QStringLiteral("proof of work"));
    // The thread's finished signal comes to this object's thread, after the search wrote its nonce.
    connect(m_thread, &QThread::finished, this, [this] {
        m_progress.stop();
        emit progressed(tried());
        // A cancel that comes after the nonce was found still gives an absent result.
        emit finished(m_shared->cancelled ? std::nullopt : m_shared->nonce);
    });
    m_thread->start(QThread::LowPriority);
    m_progress.start();
}

void NonceSearch::cancel()
{
    m_shared->cancelled = true;
}
