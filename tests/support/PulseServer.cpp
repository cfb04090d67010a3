/*
 * Runs a PulseAudio daemon with two null sinks in a temporary folder, and plays files to it
 * through paplay processes. start() launches the daemon and polls it with pactl until it answers;
 * after that, play() starts a stream and finds its sink input by process id. Clients reach the
 * daemon through the PULSE_SERVER variable set in clientEnvironment(). stop() ends the players
 * first and the daemon last.
 */
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <sys/prctl.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// Even when the test program dies without cleaning up, nothing it started outlives it.
void dieWithParent(QProcess& process)
{
    // The modifier runs in the child just before the program is executed, so it must be set before
    // start(). The kernel sends the signal when the thread that started the child ends.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Asks politely, then kills after five seconds. A process that is not running, or never started,
// is left alone.
void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    stop();
}

QString PulseServer::address() const
{
    // Must name the same socket that start() passes to the native protocol module.
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    return environment;
}

bool PulseServer::start(QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QDir().mkpath(runtime);
    QDir().mkpath(home);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), home);
    // With a display but no session bus the daemon tries to start one of its own.
    environment.remove(QStringLiteral("DISPLAY"));
    m_daemon = std::make_unique<QProcess>();
    dieWithParent(*m_daemon);
    m_daemon->setProcessEnvironment(environment);
    m_daemon->setStandardOutputFile(m_dir.filePath(QStringLiteral("pulseaudio.log")));
    // Both streams share one log file, and Append keeps this one from truncating it.
    m_daemon->setStandardErrorFile(m_dir.filePath(QStringLiteral("pulseaudio.log")), QIODevice::Append);
    // As root the daemon needs -n (no default configuration) and explicit modules.
    m_daemon->start(QStringLiteral("pulseaudio"),
                    {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
                     "-L", "module-null-sink sink_name=nullsink sink_properties=device.description=NullSink",
                     "-L", "module-null-sink sink_name=othersink sink_properties=device.description=OtherSink",
                     "-L", QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_dir.filePath(QStringLiteral("native")),
                     "-L", "module-always-sink"});
    if (!m_daemon->waitForStarted(5000)) {
        *error = QStringLiteral("pulseaudio did not start: ") + m_daemon->errorString();
        return false;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Doubles as the readiness test: it succeeds only when the socket accepts clients and
        // nullsink exists, and it leaves nullsink as the default.
        if (pactl({"set-default-sink", "nullsink"}))
            return true;
        // A daemon that has already exited will never answer, so the rest of the fifteen seconds
        // is not waited out.
        if (m_daemon->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(m_dir.filePath(QStringLiteral("pulseaudio.log")));
    log.open(QIODevice::ReadOnly);
    *error = QStringLiteral("pulseaudio does not answer; its log:\n") + QString::fromUtf8(log.readAll());
    stop();
    return false;
}

void PulseServer::stop()
{
    for (Player& player : m_players)
        stopProcess(*player.process);
    m_players.clear();
    // The pointer is null when start() never got as far as creating the process, or after an
    // earlier stop().
    if (m_daemon)
        stopProcess(*m_daemon);
    m_daemon.reset();
}

// Returns the standard output, or nullopt if the command cannot start, takes over ten seconds or
// exits with an error. A command that succeeds silently gives an empty string, which still counts
// as success.
std::optional<QString> PulseServer::pactl(const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(QStringLiteral("pactl"), args);
    if (!process.waitForFinished(10000)) {
        stopProcess(process);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PulseServer::toneFile(double hz, double amplitude)
{
    // The name holds both parameters, for example tone-440-0.5.wav, so each combination is
    // generated once and reused. The tone lasts 40 seconds.
    const QString path = m_dir.filePath(QStringLiteral("tone-%1-%2.wav").arg(hz).arg(amplitude));
    if (!QFile::exists(path)) {
        QProcess::execute(QStringLiteral("sox"), {"-n", "-r", "48000", "-c", "2", path, "synth", "40", "sine", QString::number(hz),
                                                  "vol", QString::number(amplitude)});
    }
    return path;
}

std::vector<int> PulseServer::sinkInputsOf(qint64 pid)
{
    std::vector<int> indices;
    // A failed pactl becomes empty text, which parses to an empty array and so to no streams.
    const QJsonArray streams = QJsonDocument::fromJson(pactl({"-f", "json", "list", "sink-inputs"}).value_or(QString()).toUtf8()).array();
    for (const QJsonValue& stream : streams) {
        // The property holds the process id as text, hence the comparison of strings.
        if (stream["properties"]["application.process.id"].toString() == QString::number(pid))
            indices.push_back(stream["index"].toInt());
    }
    return indices;
}

// Returns the index of the new sink input, or -1 if paplay does not start or no stream shows up
// within ten seconds.
int PulseServer::play(const QString& file, const QString& binary, const QString& sink)
{
    auto process = std::make_unique<QProcess>();
    dieWithParent(*process);
    QProcessEnvironment environment = clientEnvironment();
    // Makes the stream appear to come from the given program. The process id is not overridden, so
    // sinkInputsOf() can still find it.
    environment.insert(QStringLiteral("PULSE_PROP_OVERRIDE"),
                       QStringLiteral("application.name='%1' application.process.binary='%1'").arg(binary));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral("paplay"), {QStringLiteral("--device=") + sink, file});
    if (!process->waitForStarted(5000))
        return -1;
    // Read before the process is moved into the list.
    const qint64 pid = process->processId();
    // Stored before the stream is found, so stop() ends the process even if the search times out.
    // Until then its index is -1.
    m_players.push_back({std::move(process), -1});
    const QDeadlineTimer deadline(10000);
    // paplay connects on its own time after starting, so its stream is polled for every 50 ms.
    while (!deadline.hasExpired()) {
        const std::vector<int> indices = sinkInputsOf(pid);
        if (!indices.empty())
            return m_players.back().sinkInput = indices.front();
        QThread::msleep(50);
    }
    return -1;
}

void PulseServer::stopPlaying(int sinkInput)
{
    for (auto player = m_players.begin(); player != m_players.end(); ++player) {
        if (player->sinkInput == sinkInput) {
            stopProcess(*player->process);
            // Erasing invalidates the iterator, so the loop must end here. An index that matches
            // no player changes nothing.
            m_players.erase(player);
            return;
        }
    }
}
