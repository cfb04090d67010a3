/*
 * Runs the commands that choose, sync, save, publish and report lyrics. Each window is made at
 * first use and then kept, so that later commands bring the same one back. The publish and report
 * forms are members of their own, apart from their windows, so a request can finish after its
 * window is closed. Both ways of saving pass through chooseFile and then saveAs; the sync window
 * reaches them through a callback to saveSynced. Quitting takes two steps: mayQuit asks about
 * unsaved stamps, close destroys the windows without asking.
 */
#include "LyricsDialogs.h"

#include "AppLog.h"
#include "LyricsService.h"
#include "PublishableLyrics.h"
#include "SubmissionView.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaEnum>

namespace {

// How a submission ended, for the log: a failure with its reason.
void logOutcome(const char* what, const LyricsSubmission& submission)
{
    if (submission.state() == LyricsPublisher::State::done)
        qCInfo(appLog).noquote() << what << "at" << submission.baseUrl().toString();
    else
        qCWarning(appLog).noquote() << what << "failed:" << QMetaEnum::fromType<LyricsPublisher::State>().valueToKey(int(submission.state()))
                                    << submission.message();
}

void openOrSay(SubmissionWindow& window)
{
    if (!window.open())
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), LyricsDialogs::tr("The window could not be opened. The reason is in the log."));
}

} // namespace

LyricsDialogs::LyricsDialogs(PlayerModel& model, LyricsCorrections& corrections, LyricsService& service, OverlaySettings& settings,
                             QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_corrections(corrections)
    , m_settings(settings)
    , m_publishForm(service.gate(), service.baseUrl())
    , m_reportForm(service.gate(), service.baseUrl())
{
    // Connected once to the form's submission, not to a window, so an answer that comes after the
    // window is closed is logged too.
    connect(m_publishForm.submission(), &LyricsSubmission::ended, this, [this] { logOutcome("lyrics published", *m_publishForm.submission()); });
    connect(m_reportForm.submission(), &LyricsSubmission::ended, this, [this] { logOutcome("lyrics reported", *m_reportForm.submission()); });
}

// Members go in reverse order of declaration: the windows, declared after the forms, are destroyed
// before the forms their views refer to.
LyricsDialogs::~LyricsDialogs() = default;

void LyricsDialogs::close()
{
    m_chooser.reset();
    m_sync.reset();
    m_publishWindow.reset();
    m_reportWindow.reset();
}

bool LyricsDialogs::mayQuit()
{
    // No window, or a hidden one, has nothing to ask about. Otherwise close() sends the close
    // event, and returns false when LyricsSyncWindow::event ignores it because the user cancelled
    // or the save did not go through.
    return !m_sync || !m_sync->isVisible() || m_sync->close();
}

// An open window keeps what it shows, edits and all: the song's lines are its own copy. So does a
// closed one whose request is still on its way, until its answer.
void LyricsDialogs::publishLyrics()
{
    if (!m_model.track() || !PublishableLyrics::canPublish(m_model.lyrics()))
        return;
    if (!m_publishWindow)
        m_publishWindow = std::make_unique<SubmissionWindow>(tr("Publish Lyrics"), SubmissionView::publishSize, *m_publishForm.submission(),
                                                             [this](QQuickView& view) { return SubmissionView::load(view, m_publishForm); });
    if (!m_publishWindow->isVisible() && !m_publishForm.submission()->running())
        m_publishForm.start(*m_model.track(), PublishableLyrics::linesAsShown(m_model.lyrics().lines, m_model.offsets().song()));
    openOrSay(*m_publishWindow);
}

void LyricsDialogs::reportLyrics()
{
    const std::optional<qint64> record = PublishableLyrics::reportableRecord(m_model.lyrics());
    if (!m_model.track() || !record)
        return;
    if (!m_reportWindow)
        m_reportWindow = std::make_unique<SubmissionWindow>(tr("Report Wrong Lyrics"), SubmissionView::reportSize, *m_reportForm.submission(),
                                                            [this](QQuickView& view) { return SubmissionView::load(view, m_reportForm); });
    // As with publishing, a visible window or a running request keeps its form; only a closed and
    // idle one is started on the present song.
    if (!m_reportWindow->isVisible() && !m_reportForm.submission()->running())
        m_reportForm.start(*m_model.track(), *record);
    openOrSay(*m_reportWindow);
}

void LyricsDialogs::chooseLyrics()
{
    if (!m_corrections.canChoose())
        return;
    if (!m_chooser)
        m_chooser = std::make_unique<LyricsChooserWindow>(m_model, m_corrections, m_settings);
    if (!m_chooser->open())
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The lyrics chooser could not be opened. The reason is in the log."));
}

void LyricsDialogs::syncLyrics()
{
    // The callback uses this object and m_sync, and both are there whenever the window calls it,
    // because the window is owned here.
    if (!m_sync)
        m_sync = std::make_unique<LyricsSyncWindow>(m_model, m_corrections, m_settings, [this] { return saveSynced(); });
    switch (m_sync->open()) {
    case LyricsSyncWindow::Opened::shown: break;
    case LyricsSyncWindow::Opened::nothingToSync:
        QMessageBox::information(nullptr, QStringLiteral("Tunewisp"), tr("This song has no lyrics to sync: no synced or plain lyrics, and no text file of its own."));
        break;
    case LyricsSyncWindow::Opened::failed:
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The sync window could not be opened. The reason is in the log."));
        break;
    }
}

// The dialog waits for the user while the music plays on: the song must still be the one.
void LyricsDialogs::saveLyrics()
{
    // canSave() must be true only while there is a track, because track() is dereferenced below
    // without another check.
    if (!m_corrections.canSave())
        return;
    // A copy, since the file dialog runs an event loop in which the model can move on: with “a”
    // noted here and “b” playing on return, nothing is saved.
    const QString trackId = m_model.track()->id;
    const std::optional<QString> chosen = chooseFile(m_corrections.defaultSavePath());
    if (!chosen)
        return;
    if (!m_model.track() || m_model.track()->id != trackId) {
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The song changed while the dialog was open, so nothing was saved."));
        return;
    }
    saveAs(*chosen, [this](const QByteArray& path, bool replace) { return m_corrections.save(path, replace); });
}

// The lines belong to the song the window syncs, whatever plays by now.
bool LyricsDialogs::saveSynced()
{
    LyricsSync& sync = m_sync->sync();
    // False here also keeps the sync window open when its closing question was answered with Save.
    if (!sync.canSave())
        return false;
    // With 3 of 40 lines untimed the question names 3 and 40; with 0 it is skipped. Cancel is the
    // default, so pressing Enter leaves no lines out.
    if (const int untimed = sync.untimedCount(); untimed > 0) {
        const auto answer = QMessageBox::question(nullptr, QStringLiteral("Tunewisp"),
                                                  tr("%1 of %2 lines have no time yet and are left out of the file. Save the others?")
                                                      .arg(untimed)
                                                      .arg(sync.sheet().size()),
                                                  QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save)
            return false;
    }
    const std::optional<QString> chosen = chooseFile(sync.defaultSavePath());
    // The lambda may hold sync by reference because saveAs calls it before returning. A cancelled
    // file dialog gives false without trying to save.
    return chosen && saveAs(*chosen, [&sync](const QByteArray& path, bool replace) { return sync.saveTo(path, replace); });
}

// Never replaces a file unasked: the dialog leaves that question to us, so it is asked the same
// way whatever dialog the desktop provides.
std::optional<QString> LyricsDialogs::chooseFile(const std::optional<QByteArray>& place)
{
    QFileDialog dialog(nullptr, tr("Save Lyrics as .lrc"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(tr("LRC lyrics (*.lrc)"));
    dialog.setDefaultSuffix(QStringLiteral("lrc"));
    // The dialog takes a name in a folder that does not exist yet for one relative to ours: the
    // lyrics folder is made first, as saving would make it anyway.
    if (place) {
        const QFileInfo suggested(QFile::decodeName(*place));
        // mkpath also succeeds when the folder is already there. When it fails, the dialog keeps
        // its own starting folder and still gets the suggested name.
        if (QDir().mkpath(suggested.absolutePath()))
            dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool LyricsDialogs::saveAs(const QString& chosen, const std::function<LrcSave::Outcome(const QByteArray&, bool)>& save)
{
    const QByteArray path = QFile::encodeName(chosen);
    // The first try forbids replacing, so the save itself tells whether the file exists, and the
    // question is asked only then. A second try follows only after Yes.
    LrcSave::Outcome outcome = save(path, false);
    if (outcome.kind == LrcSave::Outcome::Kind::exists) {
        const auto answer = QMessageBox::question(nullptr, QStringLiteral("Tunewisp"),
                                                  tr("“%1” already exists. Replace it?").arg(QFileInfo(chosen).fileName()),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        outcome = save(path, true);
    }
    switch (outcome.kind) {
    case LrcSave::Outcome::Kind::saved:
        m_model.showNotice(tr("Lyrics saved as %1").arg(QFileInfo(chosen).fileName()));
        return true;
    // The kind exists gets here only when the second try reports it again; it is then told as a
    // failure and not asked about once more.
    case LrcSave::Outcome::Kind::exists:
    case LrcSave::Outcome::Kind::failed:
        qCWarning(appLog).noquote() << "the lyrics could not be saved as" << chosen << ":" << outcome.reason;
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The lyrics could not be saved as %1: %2").arg(chosen, outcome.reason));
        break;
    }
    return false;
}
