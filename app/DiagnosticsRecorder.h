#pragma once

#include "DiagnosticsLog.h"
#include "FloaterPanel.h"
#include "OverlaySettings.h"
#include "PanelController.h"
#include "PlayerModel.h"
#include "PulseBeatCapture.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QMenu;

// The diagnostics log of the overlay: the launch header, a line for each action the user takes,
// a state record of the model, the panel and the capture while it matters, and the self-test's
// lines when the environment asks for one.
class DiagnosticsRecorder final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it.
    DiagnosticsRecorder(PlayerModel& model, OverlaySettings& settings, const PulseBeatCapture& capture, QObject* parent = nullptr);

    // The launch header, first of all.
    void begin();
    // Records from now on, of this panel.
    void watch(FloaterPanel& panel, const PanelController& controller);
    void stop();

    // "ACTION NAME [VALUE]".
    void action(const QString& name, const std::optional<QString>& value = std::nullopt);
    // Any other line, with its line feed.
    void append(const QString& line) { m_log.append(line); }

    // Cycles the settings every 1.5 s and logs each step (TUNEWISP_SELFTEST=1).
    void startSelfTest();
    // Opens `menu` at `at` for a while and logs how long ago the panel last drew a frame, slice
    // by slice (TUNEWISP_SELFTEST=menu).
    void runMenuProbe(QMenu& menu, QPoint at);

private:
    void record();

    PlayerModel& m_model;
    OverlaySettings& m_settings;
    const PulseBeatCapture& m_capture;
    FloaterPanel* m_panel = nullptr;
    const PanelController* m_controller = nullptr;
    DiagnosticsLog m_log;
    QTimer m_recordTimer;
    QTimer m_selfTestTimer;
    int m_selfTestStep = 0;
    Instant m_lastRecord = distantPast;
};
