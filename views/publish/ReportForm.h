#pragma once

#include "LyricsSubmission.h"
#include "TrackInfo.h"

#include <QObject>
#include <QtQmlIntegration>

// What "Report Wrong Lyrics" shows and does: the song and the service's record whose lyrics are
// wrong, the reason the user types, and the submission that sends the report.
class ReportForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the form.")
    Q_PROPERTY(QString song READ song NOTIFY changed)
    Q_PROPERTY(QString record READ record NOTIFY changed)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(bool canReport READ canReport NOTIFY changed)
    Q_PROPERTY(LyricsSubmission* submission READ submission CONSTANT)

public:
    // gate must outlive the form. lifetime: how long the service keeps a challenge.
    ReportForm(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime = LyricsPublisher::challengeLifetime,
               QObject* parent = nullptr);

    // Afresh for the record recordId, whose lyrics show for track: no reason yet, nothing sent.
    void start(const TrackInfo& track, qint64 recordId);

    // "Shine — Take That".
    QString song() const { return m_song; }
    // "The lyrics of record 4711 at lrclib.net".
    QString record() const;
    QString reason() const { return m_reason; }
    void setReason(const QString& reason);
    bool editable() const { return m_submission.offersAction(); }
    // A reason is given and nothing is under way or went through.
    bool canReport() const { return editable() && !m_reason.trimmed().isEmpty(); }
    LyricsSubmission* submission() { return &m_submission; }
    qint64 recordId() const { return m_recordId; }

    // Sends the report, when it may be sent (canReport).
    Q_INVOKABLE void report();

signals:
    void changed();

private:
    LyricsSubmission m_submission;
    QString m_song;
    qint64 m_recordId = 0;
    QString m_reason;
};
