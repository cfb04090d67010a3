#pragma once

#include <QQmlError>
#include <QQuickView>

#include <functional>

class LyricsSubmission;

// The window of "Publish These Lyrics…" or "Report Wrong Lyrics": an ordinary window that takes
// the focus, unlike the panel, with its form's view (SubmissionView). It is made once and shown
// again for each opening; closing it, however it closes, stops what its submission has not sent
// (a request on its way goes on to its answer, which the log records).
class SubmissionWindow final : public QQuickView {
    Q_OBJECT

public:
    // Makes the view in the window (SubmissionView::load with the form).
    using Load = std::function<QList<QQmlError>(QQuickView&)>;

    // Keep submission alive as long as the window.
    SubmissionWindow(const QString& title, QSize size, LyricsSubmission& submission, Load load);
    ~SubmissionWindow() override;

    // Shows the window, or raises it when it is open. False when its view could not be made: the
    // errors are on standard error.
    bool open();

protected:
    bool event(QEvent* event) override;

private:
    LyricsSubmission& m_submission;
    QSize m_size;
    Load m_load;
    bool m_loaded = false;
};
