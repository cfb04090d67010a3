#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

// One overlay per session: the running one owns a well-known name on the session bus (OverlayBus)
// and takes Show, Hide, Toggle, Quit, SetClickThrough and ShowPreferences there; a second start hands its requests
// over and exits. It also says which player it follows (FollowedPlayer), so tunewisp-cli can
// name the same one.
class RemoteControl final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.tunewisp.Overlay")

public:
    explicit RemoteControl(QObject* parent = nullptr);

    // What FollowedPlayer answers: the followed player's name as the bridge has it.
    void answerFollowedPlayer(std::function<QString()> followed) { m_followedPlayer = std::move(followed); }

    // Takes the name for this process; false when another overlay has it (or there is no bus,
    // in which case the reason is in error).
    bool claim(QDBusConnection bus, QString* error);

    // Asks the running overlay to run method ("Show", "Hide", "Toggle", "Quit", or
    // "SetClickThrough" with "on", "off" or "toggle", "ShowPreferences"); the reason when it did
    // not answer.
    static std::optional<QString> send(QDBusConnection bus, const QString& method, const QVariantList& arguments = {});

public slots:
    Q_SCRIPTABLE void Show() { emit showRequested(); }
    Q_SCRIPTABLE void Hide() { emit hideRequested(); }
    Q_SCRIPTABLE void Toggle() { emit toggleRequested(); }
    Q_SCRIPTABLE void Quit() { emit quitRequested(); }
    Q_SCRIPTABLE void SetClickThrough(const QString& word) { emit clickThroughRequested(word); }
    Q_SCRIPTABLE void ShowPreferences() { emit preferencesRequested(); }
    // The followed player's bus name without the MPRIS prefix ("mpv", "chromium.instance42"),
    // empty when it follows none.
    Q_SCRIPTABLE QString FollowedPlayer() const { return m_followedPlayer ? m_followedPlayer() : QString(); }

signals:
    void showRequested();
    void hideRequested();
    void toggleRequested();
    void quitRequested();
    void clickThroughRequested(const QString& word);
    void preferencesRequested();

private:
    std::function<QString()> m_followedPlayer;
};
