#pragma once

#include <QString>

class OverlaySettings;

// The unattended exercise of live setting changes, and the lines of the menu-open probe.
namespace SelfTest {

// Seconds between two steps of the settings cycle.
constexpr int stepIntervalMs = 1500;

// Step s of the settings cycle: by s mod 4 it flips the style, moves the text size on one place
// (window, small, medium, large, then window again), inverts karaoke or inverts beats, through the
// settings (which store the value, as a menu choice would). Returns the line to log:
// "SELFTEST style=glass\n", "SELFTEST textSize=small\n", "SELFTEST karaoke=false\n", ...
QString step(OverlaySettings& settings, int s);

// The probe's lines: start, one per slice with the age of the last animation frame, end.
QString probeStartLine();
QString probeAgeLine(double ageSeconds); // "SELFTEST in-menu probeAge=0.02s\n"
QString probeEndLine();

} // namespace SelfTest
