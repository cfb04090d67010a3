#pragma once

#include "HotKeyBinding.h"

#include <QString>

// The close button's hint: how to bring the lyrics back once hidden. It names the key where
// Tunewisp holds it (`keys` in Qt's text; its Meta is the Super key users know), the desktop's
// shortcut where the desktop binds it, and the command line in every case.
QString closeHint(HotKeyBinding::Kind kind, const QString& keys);
