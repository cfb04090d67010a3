#pragma once

#include "LyricsChooserWindow.h"
#include "LyricsCorrections.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"

#include <QObject>

#include <memory>

// The windows that correct the playing song's lyrics: Choose Lyrics… (the chooser, made when
// first asked for) and Save Lyrics as .lrc… (the file dialog, and the question before a file is
// replaced). Each failure is said in a dialog, with its reason.
class LyricsDialogs final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it.
    LyricsDialogs(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, QObject* parent = nullptr);
    ~LyricsDialogs() override;

    void chooseLyrics();
    void saveLyrics();
    // Closes the chooser: a window goes before the application object does.
    void close();

private:
    PlayerModel& m_model;
    LyricsCorrections& m_corrections;
    OverlaySettings& m_settings;
    std::unique_ptr<LyricsChooserWindow> m_chooser;
};
