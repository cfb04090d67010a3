#pragma once

#include "LyricsChooser.h"
#include "OverlaySettings.h"

#include <QQuickView>

class LyricsCorrections;
class PlayerModel;

// The "Choose Lyrics…" window: an ordinary window that takes the focus, unlike the panel, with the
// chooser's view. It is made once and shown again for each opening, starting afresh for the
// playing song; its size is kept in the settings (chooserSize) when it closes.
class LyricsChooserWindow final : public QQuickView {
    Q_OBJECT

public:
    // Keep model, corrections and settings alive as long as the window.
    LyricsChooserWindow(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings);
    ~LyricsChooserWindow() override;

    // Shows the window for the playing song, or raises it when it is open. False when its view
    // could not be made: the errors are on standard error.
    bool open();

protected:
    bool event(QEvent* event) override;

private:
    LyricsChooser m_chooser;
    OverlaySettings& m_settings;
    bool m_loaded = false;
};
