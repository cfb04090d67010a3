/*
 * Keeps the song's details as typed and rebuilds the whole payload after each accepted edit, so
 * that the lyrics shown, the problem named and the data sent come from one object. The
 * submission's changes are passed on as the form's own, since editable and canPublish depend on
 * its state.
 */
#include "PublishForm.h"

PublishForm::PublishForm(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime, QObject* parent)
    : QObject(parent)
    , m_submission(SubmissionRules::Purpose::publish, gate, baseUrl, lifetime)
{
    connect(&m_submission, &LyricsSubmission::changed, this, &PublishForm::changed);
}

void PublishForm::start(const TrackInfo& track, const LyricLines& lines)
{
    m_submission.restart();
    m_lines = lines;
    m_title = track.name;
    m_artist = track.artist;
    m_album = track.album;
    // An unknown length leaves the field empty, which fieldsChanged turns into 0 in the payload.
    m_length = track.duration > 0 ? SubmissionRules::lengthText(track.duration) : QString();
    fieldsChanged();
}

void PublishForm::set(QString& field, const QString& value)
{
    if (field == value || !editable())
        return;
    field = value;
    fieldsChanged();
}

void PublishForm::fieldsChanged()
{
    m_payload = PublishPayload::fromLines(m_title, m_artist, m_album, SubmissionRules::readLength(m_length).value_or(0), m_lines);
    emit changed();
}

QString PublishForm::problem() const
{
    // constLast needs a list that is not empty, hence the 0.
    return SubmissionRules::faultText(m_payload.fault(), m_lines.isEmpty() ? 0 : m_lines.constLast().start, m_payload.duration);
}

void PublishForm::publish()
{
    if (canPublish())
        m_submission.publish(m_payload);
}
