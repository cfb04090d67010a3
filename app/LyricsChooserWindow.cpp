#include "LyricsChooserWindow.h"

#include "AppLog.h"
#include "ChooserView.h"

#include <QCoreApplication>

namespace {

constexpr QSize smallestSize{420, 260};

} // namespace

LyricsChooserWindow::LyricsChooserWindow(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings)
    : m_chooser(model, corrections)
    , m_settings(settings)
{
    setTitle(QCoreApplication::translate("LyricsChooser", "Choose Lyrics"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(smallestSize);
    connect(&m_chooser, &LyricsChooser::closeRequested, this, &QWindow::close);
}

// The view's bindings go before the chooser they read, which goes before the window's base.
LyricsChooserWindow::~LyricsChooserWindow()
{
    setSource(QUrl());
}

bool LyricsChooserWindow::open()
{
    if (!m_loaded) {
        const QList<QQmlError> errors = ChooserView::load(*this, m_chooser);
        for (const QQmlError& error : errors)
            qCWarning(appLog).noquote() << "the lyrics chooser could not be made:" << error.toString();
        if (!errors.isEmpty())
            return false;
        m_loaded = true;
    }
    if (!isVisible()) {
        resize(m_settings.chooserSize().expandedTo(smallestSize));
        m_chooser.start();
    }
    show();
    raise();
    requestActivate();
    return true;
}

// However it closes (Escape, a decision, the window manager's close button), the search stops and
// the size is kept.
bool LyricsChooserWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        m_chooser.stop();
        m_settings.setChooserSize(size());
    }
    return QQuickView::event(event);
}
