/*
 * Sorts one key press into waiting, cancelled, refused or recorded, keeping no state between
 * calls.
 */
#include "HotKeyRecording.h"

#include <QKeySequence>

#include <algorithm>
#include <array>

namespace HotKeyRecording {
namespace {

constexpr std::array modifierKeys{Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Meta,    Qt::Key_Alt,     Qt::Key_AltGr,
                                  Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R, Qt::Key_CapsLock,
                                  Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_unknown};

constexpr Qt::KeyboardModifiers combining = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;

} // namespace

Step step(int key, Qt::KeyboardModifiers modifiers)
{
    // Key code 0 and Key_unknown count as waiting too, since neither can name a combination.
    if (key == 0 || std::find(modifierKeys.begin(), modifierKeys.end(), Qt::Key(key)) != modifierKeys.end())
        return {};
    // Drops marks such as KeypadModifier, which would otherwise end up in the recorded text.
    const Qt::KeyboardModifiers held = modifiers & combining;
    if (key == Qt::Key_Escape && held == Qt::NoModifier)
        return {Step::Kind::cancelled, {}};
    // Shift alone is not enough: Shift+K is refused, Ctrl+Shift+K recorded. Escape with Ctrl held
    // gets past both tests and is recorded.
    if (!(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {Step::Kind::refused, {}};
    return {Step::Kind::recorded, QKeySequence(QKeyCombination(held, Qt::Key(key))).toString(QKeySequence::PortableText)};
}

} // namespace HotKeyRecording
