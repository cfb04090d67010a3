#pragma once

#include "LyricStep.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Steps the lyric views exactly at the lyrics' boundaries: a precise timer armed for the next
// change, and a watchdog that makes them show the line they should when the one they drew lags.
// Each step is a new `step()`; views re-evaluate the frame when it changes.
class LineStepper final : public QObject {
    Q_OBJECT

public:
    // `delayToNextChange`: seconds of wall-clock time to the next lyric change, absent when none
    // is coming (not playing, no synced lyrics, the end). `expectedLine`: the frame that should
    // be on screen now (noLine when none).
    LineStepper(std::function<std::optional<double>()> delayToNextChange, std::function<int()> expectedLine, QObject* parent = nullptr);

    int step() const { return m_step; }
    // Re-arms the timer for the next change, or stops it when none is coming.
    void schedule();
    // The watchdog: when the drawn line differs from the expected one, steps now and re-arms.
    void catchUp();

    // Written by the views with each frame they draw.
    int drawnLine() const { return m_drawnLine; }
    void setDrawnLine(int id) { m_drawnLine = id; }

    // The timer's delay while it is armed.
    std::optional<std::chrono::milliseconds> timerInterval() const;

signals:
    void stepped();

private:
    void bump();

    std::function<std::optional<double>()> m_delayToNextChange;
    std::function<int()> m_expectedLine;
    QTimer m_timer;
    int m_step = 0;
    int m_drawnLine = noLine;
};
