#pragma once

#include "LyricsChooserWindow.h"
#include "LyricsCorrections.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "PublishForm.h"
#include "ReportForm.h"
#include "SubmissionWindow.h"

#include <QObject>

#include <memory>

// The windows that correct the playing song's lyrics and share them: Choose Lyrics… (the chooser),
// Save Lyrics as .lrc… (the file dialog, and the question before a file is replaced), Publish
// These Lyrics… and Report Wrong Lyrics (their forms, sent to the lyrics service), each window
// made when first asked for. Each failure is said in a window, with its reason.
class LyricsDialogs final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it. service: the lyrics service publishing and reporting go
    // to, through its gate.
    LyricsDialogs(PlayerModel& model, LyricsCorrections& corrections, LyricsService& service, OverlaySettings& settings,
                  QObject* parent = nullptr);
    ~LyricsDialogs() override;

    void chooseLyrics();
    void saveLyrics();
    // The user's own synced lyrics on screen, as they show (PublishableLyrics).
    void publishLyrics();
    // The service's lyrics on screen, by their record.
    void reportLyrics();
    // Closes the windows: a window goes before the application object does.
    void close();

private:
    PlayerModel& m_model;
    LyricsCorrections& m_corrections;
    OverlaySettings& m_settings;
    PublishForm m_publishForm;
    ReportForm m_reportForm;
    std::unique_ptr<LyricsChooserWindow> m_chooser;
    std::unique_ptr<SubmissionWindow> m_publishWindow;
    std::unique_ptr<SubmissionWindow> m_reportWindow;
};
