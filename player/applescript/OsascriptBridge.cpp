/*
 * Talks to Spotify by running osascript processes on a single worker thread. poll(), run() and
 * seek() queue a job and return; the job waits for its script, then hands the completion to
 * deliver(), which runs it in the thread this object belongs to. One worker means jobs run in the
 * order they were queued, so a poll queued after a command reads the player after that command was
 * tried.
 */
#include "OsascriptBridge.h"

#include "AppleScriptList.h"
#include "AppleScriptSnapshot.h"
#include "AppleScriptText.h"

#include <QProcess>

#include <utility>

namespace {

// Each script bounds its own wait for the player; the extra time covers osascript starting.
constexpr int quickLimitMs = 2000 + 3000;
// The first number follows the time-out in the script's own text. Raise both together, or
// osascript may be killed before it can report its time-out.
constexpr int trackLimitMs = 3000 + 3000;
constexpr int commandLimitMs = 3000 + 3000;

} // namespace

bool OsascriptBridge::spotifyProcessRunning()
{
    // pgrep exits with 0 only when a process has exactly this name. A pgrep that cannot start or
    // takes over two seconds counts as not running.
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), QStringLiteral("Spotify")});
    return pgrep.waitForFinished(2000) && pgrep.exitStatus() == QProcess::NormalExit && pgrep.exitCode() == 0;
}

OsascriptBridge::OsascriptBridge(QString program, std::function<bool()> isPlayerRunning, QObject* parent)
    : PlayerBridge(parent)
    , m_program(std::move(program))
    , m_isPlayerRunning(std::move(isPlayerRunning))
{
    m_queue.setMaxThreadCount(1);
}

OsascriptBridge::~OsascriptBridge()
{
    // Jobs use `this`, so the waiting ones are dropped and the running one is waited for before
    // the members go. Completions of dropped jobs are not called.
    m_queue.clear();
    m_queue.waitForDone();
}

void OsascriptBridge::poll(const std::optional<QString>& knownID, SampleCompletion completion)
{
    m_queue.start([this, knownID, completion = std::move(completion)] {
        PlayerSample snapshot = takeSnapshot(knownID);
        snapshot.playerName = QStringLiteral("Spotify"); // the only player it follows
        deliver([completion, snapshot] { completion(snapshot); });
    });
}

void OsascriptBridge::run(PlayerCommand::Command command, Completion completion)
{
    m_queue.start([this, command, completion = std::move(completion)] {
        // Telling an application that is not running would launch it, so a command is skipped
        // then; the completion is called all the same.
        if (m_isPlayerRunning())
            runScript(AppleScript::commandScript(command), commandLimitMs); // a refused command shows in the next sample
        deliver(completion);
    });
}

void OsascriptBridge::seek(double position, Completion completion)
{
    m_queue.start([this, position, completion = std::move(completion)] {
        if (m_isPlayerRunning())
            runScript(AppleScript::seekScript(position), commandLimitMs); // where it went shows in the next sample
        deliver(completion);
    });
}

bool OsascriptBridge::isRunning() const
{
    // Runs in the caller's thread, perhaps while a job calls the same function on the worker, so
    // the function must allow both at once.
    return m_isPlayerRunning();
}

PlayerSample OsascriptBridge::takeSnapshot(const std::optional<QString>& knownID) const
{
    if (!m_isPlayerRunning())
        return PlayerSample::notRunning(wallClockNow());
    const Instant started = wallClockNow();
    const ScriptResult quick = runScript(AppleScript::quickScript, quickLimitMs);
    const Instant finished = wallClockNow();
    if (!quick.succeeded) {
        constexpr int notPermitted = -1743; // the user has not allowed us to send Apple events to Spotify
        return quick.errorNumber == notPermitted ? PlayerSample::refused(finished) : PlayerSample::failure(finished);
    }
    // The player answered somewhere between the two times, so the middle is used: started at 10.0
    // and finished at 10.4 gives 10.2.
    PlayerSample snapshot = AppleScript::snapshot(AppleScript::parseList(quick.output), started + (finished - started) / 2);
    // The details cost a second script, so they are fetched only for an id the caller does not
    // know yet.
    if (snapshot.state == PlaybackState::stopped || snapshot.trackID == knownID)
        return snapshot;
    const ScriptResult details = runScript(AppleScript::trackScript, trackLimitMs);
    if (!details.succeeded)
        return snapshot;
    if (std::optional<TrackInfo> track = AppleScript::track(AppleScript::parseList(details.output))) {
        // The track may have changed between the two scripts; taking the id from the details keeps
        // the two together.
        snapshot.trackID = track->id;
        snapshot.track = std::move(track);
    }
    return snapshot;
}

OsascriptBridge::ScriptResult OsascriptBridge::runScript(const QString& script, int timeLimitMs) const
{
    // -s s: answers in source form, so a list's items read back unambiguously.
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("s")};
    for (const QString& line : script.split(u'\n'))
        arguments << QStringLiteral("-e") << line;
    QProcess osascript;
    osascript.start(m_program, arguments);
    osascript.closeWriteChannel();
    // Also false when the program could not be started; the kill then has nothing to do.
    if (!osascript.waitForFinished(timeLimitMs)) {
        osascript.kill();
        osascript.waitForFinished(1000);
        return {};
    }
    ScriptResult result;
    result.succeeded = osascript.exitStatus() == QProcess::NormalExit && osascript.exitCode() == 0;
    result.output = QString::fromUtf8(osascript.readAllStandardOutput());
    if (!result.succeeded)
        result.errorNumber = AppleScript::errorNumber(QString::fromUtf8(osascript.readAllStandardError()).trimmed());
    return result;
}

void OsascriptBridge::deliver(std::function<void()> work)
{
    // Queued, so the work waits for this object's event loop and does not run inside the job.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}
