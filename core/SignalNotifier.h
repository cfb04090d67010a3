#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns a POSIX signal into a Qt signal on the main thread: the handler only writes a byte into a
// pipe (all it may do), and a socket notifier on the main loop reads it. One per signal number.
class SignalNotifier final : public QObject {
    Q_OBJECT

public:
    // False from isValid() when the pipe or the handler could not be set up.
    explicit SignalNotifier(int signalNumber, QObject* parent = nullptr);
    ~SignalNotifier() override;

    bool isValid() const { return m_notifier != nullptr; }

signals:
    void raised();

private:
    int m_signal;
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};
