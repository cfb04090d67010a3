/*
 * Pairs a record's id with the reason typed for it and sends both through its submission, whose
 * changes it passes on because editable and canReport depend on them.
 */
#include "ReportForm.h"

#include "ServiceGate.h"

ReportForm::ReportForm(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime, QObject* parent)
    : QObject(parent)
    , m_submission(SubmissionRules::Purpose::report, gate, baseUrl, lifetime)
{
    connect(&m_submission, &LyricsSubmission::changed, this, &ReportForm::changed);
}

void ReportForm::start(const TrackInfo& track, qint64 recordId)
{
    m_submission.restart();
    // A blank artist leaves the title alone, without a dangling dash.
    m_song = track.artist.trimmed().isEmpty() ? track.name : track.name + QStringLiteral(" — ") + track.artist;
    m_recordId = recordId;
    m_reason.clear();
    emit changed();
}

QString ReportForm::record() const
{
    return SubmissionRules::recordText(m_recordId, ServiceGate::host(m_submission.baseUrl()));
}

void ReportForm::setReason(const QString& reason)
{
    if (reason == m_reason || !editable())
        return;
    m_reason = reason;
    emit changed();
}

void ReportForm::report()
{
    // canReport judges the trimmed reason, so the same text is sent: " wrong song " goes out as
    // "wrong song".
    if (canReport())
        m_submission.report(m_recordId, m_reason.trimmed());
}
