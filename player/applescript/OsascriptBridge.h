#pragma once

#include "PlayerBridge.h"

#include <QThreadPool>

#include <functional>

// Follows Spotify on macOS by running AppleScripts through osascript, one at a time on a
// worker thread. osascript offers no playback-changed notification, so changed() is never
// emitted: the model's polling is all there is. Destroying a bridge waits for the script
// that runs, and completions not yet delivered then never run.
class OsascriptBridge final : public PlayerBridge {
    Q_OBJECT

public:
    // A process check that never launches the player: `pgrep -x Spotify`.
    static bool spotifyProcessRunning();

    // program: the osascript to run. isPlayerRunning is called on the worker thread before
    // every script and by isRunning(); it must not launch the player.
    explicit OsascriptBridge(QString program = QStringLiteral("/usr/bin/osascript"),
                             std::function<bool()> isPlayerRunning = spotifyProcessRunning, QObject* parent = nullptr);
    ~OsascriptBridge() override;

    void poll(const std::optional<QString>& knownID, SampleCompletion completion) override;
    void run(PlayerCommand::Command command, Completion completion) override;
    void seek(double position, Completion completion) override;
    bool isRunning() const override;

private:
    struct ScriptResult {
        bool succeeded = false;
        QString output;
        int errorNumber = 0;
    };

    ScriptResult runScript(const QString& script, int timeLimitMs) const;
    PlayerSample takeSnapshot(const std::optional<QString>& knownID) const;
    void deliver(std::function<void()> work);

    const QString m_program;
    const std::function<bool()> m_isPlayerRunning;
    QThreadPool m_queue;
};
