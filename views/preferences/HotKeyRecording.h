#pragma once

#include <QString>
#include <Qt>

// The hot key recorder's rule: what one key pressed while it listens makes of the recording.
namespace HotKeyRecording {

struct Step {
    enum class Kind {
        waiting,   // a modifier alone: the key is still to come
        cancelled, // Escape without modifiers
        refused,   // a key without Ctrl, Alt or Meta (Super), which would take it from typing
        recorded,
    };
    Kind kind = Kind::waiting;
    QString keys; // recorded: the combination in Qt's portable text ("Ctrl+Alt+K")

    bool operator==(const Step&) const = default;
};

// key and modifiers as a key press event has them; the keypad's and the group switch's marks
// are not part of a combination.
Step step(int key, Qt::KeyboardModifiers modifiers);

} // namespace HotKeyRecording
