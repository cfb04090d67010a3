#include "DiagnosticsRecorder.h"

#include "DiagnosticsLines.h"
#include "FloaterView.h"
#include "ModelFields.h"
#include "RecordCadence.h"
#include "SelfTest.h"
#include "SettingsTable.h"
#include "StateRecord.h"
#include "X11Desktop.h"

#include <QEventLoop>
#include <QMenu>

namespace {

// The menu-open probe: how long it holds a menu open, and how long each of its slices lasts.
constexpr double menuProbeSeconds = 6;
constexpr int menuProbeSliceMs = 1000;

} // namespace

DiagnosticsRecorder::DiagnosticsRecorder(PlayerModel& model, OverlaySettings& settings, const PulseBeatCapture& capture, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_capture(capture)
{
    m_recordTimer.setInterval(Diagnostics::recordTick);
    connect(&m_recordTimer, &QTimer::timeout, this, &DiagnosticsRecorder::record);
    m_selfTestTimer.setInterval(SelfTest::stepIntervalMs);
    connect(&m_selfTestTimer, &QTimer::timeout, this, [this] { m_log.append(SelfTest::step(m_settings, m_selfTestStep++)); });
}

void DiagnosticsRecorder::begin()
{
    m_log.start(wallClockNow());
}

void DiagnosticsRecorder::watch(FloaterPanel& panel, const PanelController& controller)
{
    m_panel = &panel;
    m_controller = &controller;
    m_recordTimer.start();
}

void DiagnosticsRecorder::stop()
{
    m_recordTimer.stop();
    m_selfTestTimer.stop();
}

void DiagnosticsRecorder::action(const QString& name, const std::optional<QString>& value)
{
    m_log.append(Diagnostics::actionLine(name, value));
}

void DiagnosticsRecorder::startSelfTest()
{
    m_selfTestTimer.start();
}

void DiagnosticsRecorder::runMenuProbe(QMenu& menu, QPoint at)
{
    // A menu open is a nested event loop: the real menu stays open while the probe runs slices of
    // such a loop and notes after each how long ago the panel last drew a frame.
    m_log.append(SelfTest::probeStartLine());
    menu.popup(at);
    const Instant deadline = wallClockNow() + Seconds{menuProbeSeconds};
    while (wallClockNow() < deadline) {
        QEventLoop slice;
        QTimer::singleShot(menuProbeSliceMs, &slice, &QEventLoop::quit);
        slice.exec();
        m_log.append(SelfTest::probeAgeLine((wallClockNow() - m_model.lastProbe()).count()));
    }
    menu.hide();
    m_log.append(SelfTest::probeEndLine());
}

void DiagnosticsRecorder::record()
{
    const Instant now = wallClockNow();
    if (!Diagnostics::recordDue(now, m_lastRecord, m_controller->isShown(), m_model.state()))
        return;
    m_lastRecord = now;
    Diagnostics::StateFields fields = Diagnostics::modelFields(m_model, m_settings, now);
    const X11Desktop::DeskState desk = X11Desktop::deskState(X11Desktop::Window(m_panel->winId()));
    fields.front = desk.focusedClass;
    fields.visible = m_panel->isExposed() && m_panel->fadeLevel() > 0;
    fields.onscreen = m_panel->isVisible();
    // Without a window manager that keeps desktops there is only the one desktop.
    fields.activeSpace = fields.onscreen && desk.onCurrentDesktop.value_or(true);
    fields.tap = m_capture.isRunning();
    const AudioBeat::Levels levels = AudioBeat::shared().levels();
    fields.audio = levels.level;
    fields.beat = levels.beat;
    fields.signal = Diagnostics::signalHeard(now, levels.updated, levels.lastLoud);
    fields.resize = SettingsTable::caseName(m_settings.resizeMode());
    fields.clickThrough = m_settings.clickThrough();
    fields.size = m_panel->size();
    fields.sweepErr = FloaterView::sweepError(*m_panel);
    m_log.appendRecord(Diagnostics::stateRecord(fields));
    m_model.clockJumps().reset();
}
