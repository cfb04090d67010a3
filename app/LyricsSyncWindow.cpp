/*
 * Shows the sync view over one LyricsSync, which holds the work while the window is open. The view
 * is loaded once; each opening from hidden starts m_sync again, and each accepted close stops it.
 * Save and the closing question both call the callback given to the constructor.
 */
#include "LyricsSyncWindow.h"

#include "AppLog.h"
#include "SyncView.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

constexpr QSize smallestSize{420, 360};

} // namespace

LyricsSyncWindow::LyricsSyncWindow(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, std::function<bool()> save)
    : m_sync(model, corrections, settings)
    , m_settings(settings)
    , m_save(std::move(save))
{
    setTitle(QCoreApplication::translate("LyricsSync", "Sync Lyrics"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(smallestSize);
    connect(&m_sync, &LyricsSync::closeRequested, this, &QWindow::close);
    // Only mayClose acts on the result; here it is dropped.
    connect(&m_sync, &LyricsSync::saveRequested, this, [this] { m_save(); });
}

// The view's bindings go before the state they read, which goes before the window's base.
LyricsSyncWindow::~LyricsSyncWindow()
{
    setSource(QUrl());
}

LyricsSyncWindow::Opened LyricsSyncWindow::open()
{
    if (!m_loaded) {
        const QList<QQmlError> errors = SyncView::load(*this, m_sync);
        for (const QQmlError& error : errors)
            qCWarning(appLog).noquote() << "the sync window could not be made:" << error.toString();
        if (!errors.isEmpty())
            return Opened::failed;
        // Set only after a load without errors, so a failed one is tried again at the next
        // opening.
        m_loaded = true;
    }
    if (!isVisible()) {
        if (!m_sync.start())
            return Opened::nothingToSync;
        // Each side is raised on its own: a kept size of 300 × 500 becomes 420 × 500.
        resize(m_settings.syncSize().expandedTo(smallestSize));
    }
    show();
    raise();
    requestActivate();
    return Opened::shown;
}

bool LyricsSyncWindow::mayClose()
{
    if (!m_sync.unsaved())
        return true;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Tunewisp"),
                         QCoreApplication::translate("LyricsSync", "Your stamps for “%1” are not saved. Save them before closing?").arg(m_sync.track().name),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    // A save that was cancelled or failed gives false, so the window stays open with the stamps.
    case QMessageBox::Save: return m_save();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

// However it closes (Escape, Close, the window manager's close button), unsaved stamps are asked
// about first; then the panel shows the song's own lyrics again and the size is kept.
bool LyricsSyncWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (!mayClose()) {
            // An ignored event makes close() return false, which LyricsDialogs::mayQuit passes on
            // to stop the quit.
            event->ignore();
            return true;
        }
        m_sync.stop();
        m_settings.setSyncSize(size());
    }
    return QQuickView::event(event);
}
