/*
 * Drives the audio capture from the model's regular checks and stops it directly when beats are
 * switched off.
 */
#include "CaptureGate.h"

CaptureGate::CaptureGate(AudioCapture* capture, const OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_capture(capture)
    , m_settings(settings)
{
    // Turning it on starts nothing here: the next check does when it applies.
    connect(&m_settings, &OverlaySettings::beatsChanged, this, [this] {
        if (!m_settings.beats())
            stop();
    });
}

void CaptureGate::check(Instant now, bool visible, PlaybackState state)
{
    // Exactly 2 seconds after the last check is still too soon.
    if (!((now - m_lastCheck).count() > tapCheckInterval))
        return;
    m_lastCheck = now;
    if (!m_capture)
        return;
    // A pause or a hidden overlay starts nothing, but does not stop a running capture here either.
    if (m_settings.beats() && visible && state == PlaybackState::playing)
        m_capture->ensureRunning();
    else if (state == PlaybackState::notRunning)
        m_capture->stop();
}

void CaptureGate::stop()
{
    if (m_capture)
        m_capture->stop();
}
