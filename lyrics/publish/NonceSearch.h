#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

// One proof-of-work search (ProofOfWork::search) on a thread of its own, so the thread that
// starts it (the overlay's) never waits for it. It reports how far it got a few times a second
// and once at the end, on the thread that started it; cancel() stops it within a few thousand
// hashes. Destroying it cancels it and waits for its thread.
class NonceSearch : public QObject {
    Q_OBJECT

public:
    NonceSearch(QByteArray prefix, QByteArray target, QObject* parent = nullptr);
    ~NonceSearch() override;

    void start();
    void cancel();

    quint64 tried() const { return m_shared->tried.load(std::memory_order_relaxed); }
    double expected() const { return m_expected; }

signals:
    void progressed(quint64 tried);
    // The nonce found, or absent when cancelled.
    void finished(std::optional<quint64> nonce);

private:
    struct Shared {
        std::atomic<bool> cancelled = false;
        std::atomic<quint64> tried = 0;
        std::optional<quint64> nonce;
    };

    QByteArray m_prefix;
    QByteArray m_target;
    double m_expected;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QThread* m_thread = nullptr;
    QTimer m_progress;
};
