#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

// A private PulseAudio daemon with two null sinks ("nullsink", the default, and "othersink") on
// a socket in its own temporary folder, plus player-like streams played into it with paplay.
// Everything it starts is stopped by PID when it is stopped or destroyed.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the daemon and waits until it answers. On failure *error says why.
    bool start(QString* error);
    // Stops every stream and then the daemon.
    void stop();

    // The value of PULSE_SERVER for clients of this daemon.
    QString address() const;

    // A 40 s stereo 48 kHz sine (amplitude 0 gives silence), made once with sox.
    QString toneFile(double hz, double amplitude);

    // Plays file as a stream whose application.process.binary is binary, and returns the stream's
    // sink-input index once the server lists it (-1 when it never does).
    int play(const QString& file, const QString& binary, const QString& sink = QStringLiteral("nullsink"));
    // Stops the stream with that sink-input index.
    void stopPlaying(int sinkInput);

    // Runs pactl against this daemon; its standard output, or absent when it failed.
    std::optional<QString> pactl(const QStringList& args);

private:
    struct Player {
        std::unique_ptr<QProcess> process;
        int sinkInput = -1;
    };
    QProcessEnvironment clientEnvironment() const;
    std::vector<int> sinkInputsOf(qint64 pid);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_daemon;
    std::vector<Player> m_players;
};
