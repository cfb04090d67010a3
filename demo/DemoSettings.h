#pragma once

#include <QProcessEnvironment>
#include <QSizeF>
#include <QString>

#include <optional>

// The TUNEWISP_DEMO_* variables, read once at launch. They are outside input: a number that does
// not read fully as a finite decimal number counts as absent, and paths are only ever opened.
struct DemoSettings {
    std::optional<QString> audio; // TUNEWISP_DEMO_AUDIO: present = a demo player
    double start = 0;             // TUNEWISP_DEMO_START, seconds
    double delay = 0;             // TUNEWISP_DEMO_DELAY, seconds
    bool paused = false;          // TUNEWISP_DEMO_PAUSED=1
    std::optional<double> latency; // TUNEWISP_DEMO_LATENCY, seconds; absent = the output's own
    std::optional<QString> song;  // TUNEWISP_DEMO_SONG: present = a demo song
    std::optional<QString> art;   // TUNEWISP_DEMO_ART, only with a song
    std::optional<QSizeF> backdrop; // TUNEWISP_DEMO_BACKDROP, "WIDTHxHEIGHT"
    std::optional<QString> backdropImage; // TUNEWISP_DEMO_BACKDROP_IMAGE

    bool operator==(const DemoSettings&) const = default;

    static DemoSettings read(const QProcessEnvironment& environment);
};

namespace DemoSettingsRules {

// The whole text as a finite decimal number ("1.5", "-2", "1e3"); absent otherwise, also for
// surrounding spaces, "inf", "nan" and hexadecimal.
std::optional<double> number(const QString& text);

// "1920x1080": the text split at every "x", empty pieces dropped, the pieces that read as numbers
// kept; a size only when exactly two remain and both are positive and at most 16384 (a window the
// window system can make).
std::optional<QSizeF> backdropSize(const QString& text);

} // namespace DemoSettingsRules
