#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

// One overlay per session: the running one owns a well-known name on the session bus and takes
// Show, Hide, Toggle, Quit and SetClickThrough there; a second start hands its requests over and
// exits.
class RemoteControl final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.tunewisp.Overlay")

public:
    static const QString serviceName;
    static const QString objectPath;

    explicit RemoteControl(QObject* parent = nullptr);

    // Takes the name for this process; false when another overlay has it (or there is no bus,
    // in which case the reason is in error).
    bool claim(QDBusConnection bus, QString* error);

    // Asks the running overlay to run method ("Show", "Hide", "Toggle", "Quit", or
    // "SetClickThrough" with "on", "off" or "toggle"); the reason when it did not answer.
    static std::optional<QString> send(QDBusConnection bus, const QString& method, const QVariantList& arguments = {});

public slots:
    Q_SCRIPTABLE void Show() { emit showRequested(); }
    Q_SCRIPTABLE void Hide() { emit hideRequested(); }
    Q_SCRIPTABLE void Toggle() { emit toggleRequested(); }
    Q_SCRIPTABLE void Quit() { emit quitRequested(); }
    Q_SCRIPTABLE void SetClickThrough(const QString& word) { emit clickThroughRequested(word); }

signals:
    void showRequested();
    void hideRequested();
    void toggleRequested();
    void quitRequested();
    void clickThroughRequested(const QString& word);
};
