#pragma once

#include "Instant.h"
#include "LyricStep.h"
#include "PlaybackState.h"
#include "OverlaySettings.h"

#include <QSizeF>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace Diagnostics {

// Everything one state record reports, gathered on the main thread. The defaults are what a
// record says when a piece of the application is not there to ask: no frontmost application,
// a panel that is nowhere on screen, no sweep line.
struct StateFields {
    Instant now;
    std::optional<QString> front;          // the frontmost application; absent reads "?"
    bool visible = false;                  // the panel is at least partly uncovered
    bool activeSpace = false;              // the panel is on the current desktop
    bool onscreen = false;                 // the panel is mapped
    PlaybackState state = PlaybackState::notRunning;
    double pos = 0;                        // extrapolated position plus the sync offset
    Instant lastFrame = distantPast;       // last drawn lyric frame
    Instant lastPollDone = distantPast;    // end of the last player sample
    double pollMs = 0;
    bool hover = false;
    bool tap = false;                      // the audio capture runs
    double audio = 0;
    double beat = 0;
    bool signal = false;                   // see signalHeard
    QString lyrics = QStringLiteral("idle"); // the lyrics summary
    FloaterStyle style = FloaterStyle::album;
    TextSize text = TextSize::window;
    QString resize = QStringLiteral("both"); // the panel's resize mode, by its stored name
    bool beats = true;
    bool clickThrough = false;
    QSizeF size{0, 0};                     // the panel's frame, in points
    int line = noLine;                     // the frame id that should be on screen
    int drawn = noLine;                    // the frame id the views drew last
    double clockJump = 0;                  // the largest clock jump since the previous record
    int events = 0;                        // playback-changed signals seen
    std::optional<double> sweepErr;        // absent reads -1
    int clock = 0;

    bool operator==(const StateFields&) const = default;
};

// Ages above this read as this, so "never" stays a short number.
inline constexpr double maximumAge = 999;

// Seconds from `then` to `now`, at most maximumAge.
double cappedAge(Instant now, Instant then);

// Whether the capture hears the player: levels fresher than 0.5 s and sound within the last 1.5 s.
bool signalHeard(Instant now, Instant levelsUpdated, Instant lastLoud);

// One state record, line feed included:
// "18:03:22 front=? visible=1 … sweepErr=-1.0 clock=17\n". The time of day is `now` in local time,
// or in `zone`.
QString stateRecord(const StateFields& fields);
QString stateRecord(const StateFields& fields, const QTimeZone& zone);

} // namespace Diagnostics
