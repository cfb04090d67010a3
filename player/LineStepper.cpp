#include "LineStepper.h"

#include <cmath>

LineStepper::LineStepper(std::function<std::optional<double>()> delayToNextChange, std::function<int()> expectedLine, QObject* parent)
    : QObject(parent)
    , m_delayToNextChange(std::move(delayToNextChange))
    , m_expectedLine(std::move(expectedLine))
{
    // Lyric boundaries are a few frames apart at most: the step must not fire early or late.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        bump();
        schedule();
    });
}

void LineStepper::schedule()
{
    m_timer.stop();
    const std::optional<double> delay = m_delayToNextChange();
    if (!delay)
        return;
    // Rounded up to whole milliseconds so the timer does not fire before the boundary; the
    // microsecond allowance keeps rounding noise of the clock arithmetic from adding one.
    m_timer.start(std::chrono::milliseconds(qint64(std::ceil(*delay * 1000 - 0.001))));
}

void LineStepper::catchUp()
{
    if (m_drawnLine == m_expectedLine())
        return;
    bump();
    schedule();
}

std::optional<std::chrono::milliseconds> LineStepper::timerInterval() const
{
    if (!m_timer.isActive())
        return std::nullopt;
    return m_timer.intervalAsDuration();
}

void LineStepper::bump()
{
    ++m_step;
    emit stepped();
}
