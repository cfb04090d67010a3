#pragma once

#include "AudioCapture.h"
#include "Instant.h"
#include "OverlaySettings.h"
#include "PlaybackState.h"

#include <QObject>

// Whether the player's audio is captured for the beat bars: while the Beat Visualizer is on, the
// overlay shows and the player plays, checked at most every tapCheckInterval; off at once when
// the visualizer is turned off or the overlay hidden, and when the player goes away.
class CaptureGate final : public QObject {
    Q_OBJECT

public:
    // The capture is started or stopped at most this often.
    static constexpr double tapCheckInterval = 2;

    // Without a capture (absent) nothing is ever captured. Both must outlive the gate.
    CaptureGate(AudioCapture* capture, const OverlaySettings& settings, QObject* parent = nullptr);

    // The tick's look: starts the capture when it applies, stops it when the player has gone.
    void check(Instant now, bool visible, PlaybackState state);
    void stop();

private:
    AudioCapture* m_capture;
    const OverlaySettings& m_settings;
    Instant m_lastCheck = distantPast;
};
