#pragma once

#include "X11KeyChord.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

// A global hot key on X11: a key grab on the root window, for every combination of the lock
// modifiers (Caps Lock, Num Lock), so it works whatever their state. One key at a time: grabbing
// another lets the first go only once the new one is held.
class X11HotKey final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    enum class Grab {
        held,        // ours now
        taken,       // another program holds it: the key held before stays
        unavailable, // no X11 here, or no key of this keyboard types the chord
    };

    explicit X11HotKey(QObject* parent = nullptr);
    ~X11HotKey() override;

    // Grabs chord in place of the key held now.
    Grab grab(X11KeyChord chord);
    // Lets the key go.
    void release();
    bool held() const { return m_keycode != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void pressed();

private:
    X11KeyChord m_chord;
    std::uint8_t m_keycode = 0; // 0 while nothing is held
};
