/*
 * Translates a shortcut written as Qt's portable text into the keysym and modifier mask of an X11
 * key grab. X11KeyChord::of parses the text and maps the modifiers, and leaves the key to
 * keysymOf; a key without a keysym there makes the whole result empty.
 */
#include "X11KeyChord.h"

#include <QKeySequence>

#include <array>
#include <utility>

namespace {

// Qt's keys beyond Latin-1 and their keysyms (X11/keysymdef.h).
constexpr std::array<std::pair<int, std::uint32_t>, 16> namedKeys{{
    {Qt::Key_Escape, 0xff1b},   {Qt::Key_Tab, 0xff09},      {Qt::Key_Backspace, 0xff08}, {Qt::Key_Return, 0xff0d},
    {Qt::Key_Enter, 0xff8d},    {Qt::Key_Insert, 0xff63},   {Qt::Key_Delete, 0xffff},    {Qt::Key_Pause, 0xff13},
    {Qt::Key_Print, 0xff61},    {Qt::Key_Home, 0xff50},     {Qt::Key_End, 0xff57},       {Qt::Key_Left, 0xff51},
    {Qt::Key_Up, 0xff52},       {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},      {Qt::Key_PageUp, 0xff55},
}};
constexpr std::uint32_t pageDown = 0xff56;
constexpr std::uint32_t f1 = 0xffbe; // F1 to F35 follow in order

std::optional<std::uint32_t> keysymOf(int key)
{
    // Latin-1 keysyms equal their character codes, so no table is needed: Qt's L, 0x4c, becomes
    // 0x6c. The two codes left out match nothing further down either and give nothing.
    if (key >= Qt::Key_Space && key <= 0xff && key != 0xd7 && key != 0xf7) {
        // Qt names letters by their capitals; the unshifted keysym is the small letter.
        const QChar c(key);
        return c.isLetter() ? std::uint32_t(c.toLower().unicode()) : std::uint32_t(key);
    }
    // F5 is 4 past F1, giving 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return f1 + std::uint32_t(key - Qt::Key_F1);
    if (key == Qt::Key_PageDown)
        return pageDown;
    for (const auto& [qt, keysym] : namedKeys) {
        if (qt == key)
            return keysym;
    }
    return std::nullopt;
}

} // namespace

std::optional<X11KeyChord> X11KeyChord::of(const QString& keys)
{
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    // An empty text counts 0 and "Ctrl+K, Ctrl+C" counts 2; neither is one chord.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    const std::optional<std::uint32_t> keysym = keysymOf(combination.key());
    if (!keysym)
        return std::nullopt;
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    std::uint16_t modifiers = 0;
    // "Alt+Meta+L" gives 8 | 64 = 72. Other Qt modifiers, such as the keypad's, are dropped.
    for (const auto& [qt, x11] : {std::pair{Qt::ShiftModifier, shift}, {Qt::ControlModifier, control}, {Qt::AltModifier, alt},
                                   {Qt::MetaModifier, super}}) {
        if (held & qt)
            modifiers |= x11;
    }
    return X11KeyChord{*keysym, modifiers};
}
