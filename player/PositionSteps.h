#pragma once

#include "Instant.h"

#include <QList>

// Some players report the position in steps: rounded down to whole seconds, or refreshed only
// every few tenths of a second (or every two seconds), so a reading is the position at the
// player's last step and lags the true one by up to a step. Taken at face value, lines would
// show late. This follows the readings taken while a track plays and, once they show steps,
// estimates the true position from the phase of the step-ups: of recent readings, the one taken
// right after a step-up is the least behind, and whole-second readings bound the true position
// from above as well.
//
// A reading is turned into a lead: the reported position minus the track time elapsed since the
// first reading (the wall-clock time at the player's rate). For a player that reports exactly, every lead is the same; a stepped player's
// leads fall while it holds a value and rise at each step.
class PositionSteps {
public:
    // Readings older than this (seconds) no longer count.
    static constexpr double window = 5;
    // A lead that falls or rises by more than this between two readings is a step.
    static constexpr double stepChange = 0.1;
    // Readings show steps after this many falls and as many rises.
    static constexpr int stepsToDetect = 2;
    // This many readings in whole seconds in a row show whole-second steps.
    static constexpr int wholeSecondsToDetect = 3;
    // A lead that falls further than this is a seek back, one that rises further than this a seek ahead.
    static constexpr double seekBack = 3;
    static constexpr double seekAhead = 1;

    // The readings so far no longer count (a seek, a new track, a change of playback state);
    // what was learnt of the player's steps stays.
    void restart();
    // Another player: forgets its steps too.
    void forget();

    // Takes a reading made while playing at `rate` (`reported` at `at`) and gives the estimated
    // true position at `at`: the reading itself until the player shows steps. Readings since the
    // last restart share one rate.
    double estimate(double reported, Instant at, double rate = 1);

    bool stepped() const { return m_stepped || m_wholeSeconds; }

private:
    struct Reading {
        Instant at;
        double lead;
        bool wholeSecond;
    };

    QList<Reading> m_readings;
    Instant m_origin{};
    int m_wholeSecondRun = 0;
    int m_falls = 0;
    int m_rises = 0;
    bool m_stepped = false;
    bool m_wholeSeconds = false;
};
