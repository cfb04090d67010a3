#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QVariant>

#include <optional>
#include <utility>

// The development switches and launch decisions, read from the environment. A switch compares as
// a whole string: "1" turns TUNEWISP_DEMO on, "01", "1 " and "true" do not.
namespace LaunchSwitches {

bool demo(const QProcessEnvironment& environment);       // TUNEWISP_DEMO=1: an ordinary window
bool forceHover(const QProcessEnvironment& environment); // TUNEWISP_FORCE_HOVER=1
bool selfTest(const QProcessEnvironment& environment);   // TUNEWISP_SELFTEST=1
bool menuProbe(const QProcessEnvironment& environment);  // TUNEWISP_SELFTEST=menu
bool frameProbe(const QProcessEnvironment& environment); // TUNEWISP_PROBE=1

// A Wayland session: global keys come from the desktop portal there.
bool waylandSession(const QProcessEnvironment& environment);

// Qt's settings for drawing the panel, those the user has not set, while Qt Quick draws in
// software (unless QT_QUICK_BACKEND chose another renderer): no 5 ms pause between asking for a
// frame and drawing it (the panel's frame clock has already waited), and frames sent to the X
// server through its socket instead of shared memory, so that painting a frame need not wait for
// the server to finish reading the one before (a round trip every frame).
QList<std::pair<QString, QString>> drawingDefaults(const QProcessEnvironment& environment);

// Click-through after `tunewisp --click-through WORD` ("on", "off" or "toggle") when it was
// `current`; nothing for any other word.
std::optional<bool> clickThroughAfter(const QString& word, bool current);

} // namespace LaunchSwitches
