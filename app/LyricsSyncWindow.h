#pragma once

#include "LyricsSync.h"
#include "OverlaySettings.h"

#include <QQuickView>

#include <functional>

class LyricsCorrections;
class PlayerModel;

// The "Sync Lyrics…" window: an ordinary window that takes the keys, with the sync view. It is
// made once and shown again for each opening, starting afresh on the playing song's lines; while
// it is open it keeps its work, whatever plays. Closing it with stamps not saved asks first; its
// size is kept in the settings (syncSize) when it closes.
class LyricsSyncWindow final : public QQuickView {
    Q_OBJECT

public:
    // save: the application's way to save (the file dialog), true when saved. Keep model,
    // corrections and settings alive as long as the window.
    LyricsSyncWindow(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, std::function<bool()> save);
    ~LyricsSyncWindow() override;

    // Shows the window on the playing song's lines, or raises it when it is open. Fails when the
    // song has no lines to sync, or its view could not be made (the errors are on standard error).
    enum class Opened { shown, nothingToSync, failed };
    Opened open();

    LyricsSync& sync() { return m_sync; }

protected:
    bool event(QEvent* event) override;

private:
    // Whether the window may close: nothing unsaved, or the user said to save it (and it was)
    // or to leave it.
    bool mayClose();

    LyricsSync m_sync;
    OverlaySettings& m_settings;
    std::function<bool()> m_save;
    bool m_loaded = false;
};
