#pragma once

#include <QObject>
#include <QString>

#include <optional>

// What the Preferences window asks of the global hot key, which the application holds: how it is
// bound now, and a new key where the user may choose one (an X11 grab; a desktop portal's
// shortcut is the desktop's to choose).
class HotKeyBinding : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        recordable, // our own grab: the user may record another key
        desktop,    // the desktop portal's shortcut
        none,       // no global key here
    };

    using QObject::QObject;

    virtual Kind kind() const = 0;
    // The key as it is bound now, as the user reads it: the combination ("Alt+Meta+L"), or the
    // desktop's own description of its shortcut (empty when it gave none).
    virtual QString shown() const = 0;
    // Why the key of the settings is not held (another program holds it); empty when it is.
    virtual QString trouble() const = 0;
    // Binds keys (Qt's portable text) in place of the key held now, and keeps them in the
    // settings; the reason, in the user's language, when it cannot (the old key then stays).
    virtual std::optional<QString> change(const QString& keys) = 0;
    // While the user records a key, the one held now reaches the window like any other.
    virtual void pause(bool paused) = 0;

signals:
    // kind, shown or trouble may say something else now.
    void changed();
};
