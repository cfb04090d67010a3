#include "LyricsDialogs.h"

#include "AppLog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

LyricsDialogs::LyricsDialogs(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_corrections(corrections)
    , m_settings(settings)
{
}

LyricsDialogs::~LyricsDialogs() = default;

void LyricsDialogs::close()
{
    m_chooser.reset();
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
