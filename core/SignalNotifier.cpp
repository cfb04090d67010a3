#include "SignalNotifier.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace {

// The write ends of the pipes, by signal number, for the handler to find.
std::array<volatile sig_atomic_t, 65> writeEnds = [] {
    std::array<volatile sig_atomic_t, 65> ends{};
    for (auto& end : ends)
        end = -1;
    return ends;
}();

void onSignal(int number)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (number >= 0 && number < int(writeEnds.size()) && writeEnds[std::size_t(number)] >= 0)
        [[maybe_unused]] const ssize_t written = ::write(writeEnds[std::size_t(number)], &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalNotifier::SignalNotifier(int signalNumber, QObject* parent)
    : QObject(parent)
    , m_signal(signalNumber)
{
    if (signalNumber <= 0 || signalNumber >= int(writeEnds.size()) || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnds[std::size_t(signalNumber)] = m_pipe[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signalNumber, &action, nullptr) != 0) {
        writeEnds[std::size_t(signalNumber)] = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Several signals before the loop came round count once each.
        for (ssize_t n; (n = ::read(m_pipe[0], bytes, sizeof bytes)) > 0;) {
            for (ssize_t i = 0; i < n; ++i)
                emit raised();
        }
    });
}

SignalNotifier::~SignalNotifier()
{
    if (m_notifier) {
        // From now on the signal is ignored rather than ending the process.
        ::signal(m_signal, SIG_IGN);
        writeEnds[std::size_t(m_signal)] = -1;
    }
    m_notifier.reset();
    for (int fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
    }
}
