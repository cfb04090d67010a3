/*
 * Shows a submission form in a window whose view is loaded at the first open() and reused later.
 * The form asks to close through closeRequested, and any close event cancels the submission.
 */
#include "SubmissionWindow.h"

#include "AppLog.h"
#include "LyricsSubmission.h"

SubmissionWindow::SubmissionWindow(const QString& title, QSize size, LyricsSubmission& submission, Load load)
    : m_submission(submission)
    , m_size(size)
    , m_load(std::move(load))
{
    setTitle(title);
    setResizeMode(QQuickView::SizeRootObjectToView);
    // A size of 800 × 600 gives a minimum of 600 × 450.
    setMinimumSize(size * 3 / 4);
    connect(&m_submission, &LyricsSubmission::closeRequested, this, &QWindow::close);
}

// The view's bindings go before the form they read, which goes before the window's base.
SubmissionWindow::~SubmissionWindow()
{
    setSource(QUrl());
}

bool SubmissionWindow::open()
{
    if (!m_loaded) {
        const QList<QQmlError> errors = m_load(*this);
        for (const QQmlError& error : errors)
            qCWarning(appLog).noquote() << "the window" << title() << "could not be made:" << error.toString();
        // m_loaded stays false, so the next open() tries to load again.
        if (!errors.isEmpty())
            return false;
        m_loaded = true;
    }
    // A window already on screen keeps the size the user gave it.
    if (!isVisible())
        resize(m_size);
    show();
    raise();
    requestActivate();
    return true;
}

bool SubmissionWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        m_submission.cancel();
    return QQuickView::event(event);
}
