#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

// Alt+Super+L as a global hot key on X11: a key grab on the root window, for every combination
// of the lock modifiers (Caps Lock, Num Lock), so it works whatever their state. Where there is no
// X11 connection, or another program holds the key, registration fails quietly.
class X11HotKey final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11HotKey(QObject* parent = nullptr);
    ~X11HotKey() override;

    // Grabs the key; false when that was not possible.
    bool registerKey();
    void unregisterKey();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void pressed();

private:
    std::uint8_t m_keycode = 0;
    bool m_registered = false;
};
