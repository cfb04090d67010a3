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
    connect(m_publishForm.submission(), &LyricsSubmission::ended, this, [this] { logOutcome("lyrics published", *m_publishForm.submission()); });
    connect(m_reportForm.submission(), &LyricsSubmission::ended, this, [this] { logOutcome("lyrics reported", *m_reportForm.submission()); });
}

LyricsDialogs::~LyricsDialogs() = default;

void LyricsDialogs::close()
{
    m_chooser.reset();
    m_publishWindow.reset();
    m_reportWindow.reset();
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

// Never replaces a file unasked: the dialog leaves that question to us, so it is asked the same
// way whatever dialog the desktop provides.
void LyricsDialogs::saveLyrics()
{
    if (!m_corrections.canSave())
        return;
    const QString trackId = m_model.track()->id;
    QFileDialog dialog(nullptr, tr("Save Lyrics as .lrc"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(tr("LRC lyrics (*.lrc)"));
    dialog.setDefaultSuffix(QStringLiteral("lrc"));
    // The dialog takes a name in a folder that does not exist yet for one relative to ours: the
    // lyrics folder is made first, as saving would make it anyway.
    if (const std::optional<QByteArray> place = m_corrections.defaultSavePath()) {
        const QFileInfo suggested(QFile::decodeName(*place));
        if (QDir().mkpath(suggested.absolutePath()))
            dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The dialog waits for the user while the music plays on.
    if (!m_model.track() || m_model.track()->id != trackId) {
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The song changed while the dialog was open, so nothing was saved."));
        return;
    }
    const QByteArray path = QFile::encodeName(chosen);
    LrcSave::Outcome outcome = m_corrections.save(path, false);
    if (outcome.kind == LrcSave::Outcome::Kind::exists) {
        const auto answer = QMessageBox::question(nullptr, QStringLiteral("Tunewisp"),
                                                  tr("“%1” already exists. Replace it?").arg(QFileInfo(chosen).fileName()),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        outcome = m_corrections.save(path, true);
    }
    switch (outcome.kind) {
    case LrcSave::Outcome::Kind::saved: m_model.showNotice(tr("Lyrics saved as %1").arg(QFileInfo(chosen).fileName())); break;
    case LrcSave::Outcome::Kind::exists:
    case LrcSave::Outcome::Kind::failed:
        qCWarning(appLog).noquote() << "the lyrics could not be saved as" << chosen << ":" << outcome.reason;
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The lyrics could not be saved as %1: %2").arg(chosen, outcome.reason));
        break;
    }
}
