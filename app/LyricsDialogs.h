#pragma once

#include "LrcSave.h"
#include "LyricsChooserWindow.h"
#include "LyricsCorrections.h"
#include "LyricsSyncWindow.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "PublishForm.h"
#include "ReportForm.h"
#include "SubmissionWindow.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The windows that correct the playing song's lyrics and share them: Choose Lyrics… (the chooser,
// made when first asked for), Sync Lyrics… (the sync window, the same way), the saving both Save
// Lyrics as .lrc… and the sync window's Save… do (the file dialog, and the question before a file
// is replaced), Publish These Lyrics… and Report Wrong Lyrics (their forms, sent to the lyrics
// service, each window made when first asked for). Each failure is said in a window, with its
// reason.
class LyricsDialogs final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it. service: the lyrics service publishing and reporting go
    // to, through its gate.
    LyricsDialogs(PlayerModel& model, LyricsCorrections& corrections, LyricsService& service, OverlaySettings& settings,
                  QObject* parent = nullptr);
    ~LyricsDialogs() override;

    void chooseLyrics();
    void syncLyrics();
    void saveLyrics();
    // The user's own synced lyrics on screen, as they show (PublishableLyrics).
    void publishLyrics();
    // The service's lyrics on screen, by their record.
    void reportLyrics();
    // Closes the windows: a window goes before the application object does.
    void close();
    // Before the user's Quit: the sync window closes, asking first about stamps not saved. False
    // when the user keeps it open.
    bool mayQuit();

private:
    // The sync window's Save…: the lines with no time yet are left out when the user says so,
    // then the file dialog. True when saved.
    bool saveSynced();
    // The file dialog for an .lrc file, opening at `place`; the path chosen, absent when cancelled.
    std::optional<QString> chooseFile(const std::optional<QByteArray>& place);
    // Saves with `save` (path, replace) to `chosen`, asking before a file is replaced, and says
    // what came of it. True when saved.
    bool saveAs(const QString& chosen, const std::function<LrcSave::Outcome(const QByteArray&, bool)>& save);

    PlayerModel& m_model;
    LyricsCorrections& m_corrections;
    OverlaySettings& m_settings;
    PublishForm m_publishForm;
    ReportForm m_reportForm;
    std::unique_ptr<LyricsChooserWindow> m_chooser;
    std::unique_ptr<LyricsSyncWindow> m_sync;
    std::unique_ptr<SubmissionWindow> m_publishWindow;
    std::unique_ptr<SubmissionWindow> m_reportWindow;
};
