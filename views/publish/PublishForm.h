#pragma once

#include "LyricsSubmission.h"
#include "PublishPayload.h"
#include "TrackInfo.h"

#include <QObject>
#include <QtQmlIntegration>

// What "Publish These Lyrics…" shows and does: exactly what would be sent (the song's title,
// artist, album and length, which the user may correct where the player has them wrong, and the
// synced and plain lyrics made of the lines), what keeps it from being sent, and the submission.
class PublishForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the form.")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString artist READ artist WRITE setArtist NOTIFY changed)
    Q_PROPERTY(QString album READ album WRITE setAlbum NOTIFY changed)
    Q_PROPERTY(QString length READ length WRITE setLength NOTIFY changed)
    Q_PROPERTY(QString syncedLyrics READ syncedLyrics NOTIFY changed)
    Q_PROPERTY(QString plainLyrics READ plainLyrics NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(bool canPublish READ canPublish NOTIFY changed)
    Q_PROPERTY(LyricsSubmission* submission READ submission CONSTANT)

public:
    // gate must outlive the form. lifetime: how long the service keeps a challenge.
    PublishForm(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime = LyricsPublisher::challengeLifetime,
                QObject* parent = nullptr);

    // Afresh for lines of track, timed as the panel shows them (PublishableLyrics::linesAsShown):
    // the details as the player gives them, nothing sent yet.
    void start(const TrackInfo& track, const LyricLines& lines);

    QString title() const { return m_title; }
    void setTitle(const QString& title) { set(m_title, title); }
    QString artist() const { return m_artist; }
    void setArtist(const QString& artist) { set(m_artist, artist); }
    QString album() const { return m_album; }
    void setAlbum(const QString& album) { set(m_album, album); }
    // As typed: "3:32" or seconds (SubmissionRules::readLength).
    QString length() const { return m_length; }
    void setLength(const QString& length) { set(m_length, length); }
    QString syncedLyrics() const { return m_payload.syncedLyrics; }
    QString plainLyrics() const { return m_payload.plainLyrics; }
    QString problem() const;
    // The details may be changed: nothing is under way, and nothing went through yet.
    bool editable() const { return m_submission.offersAction(); }
    bool canPublish() const { return editable() && m_payload.fault() == PublishPayload::Fault::none; }
    LyricsSubmission* submission() { return &m_submission; }

    // What Publish sends now, made of the fields as they are.
    const PublishPayload& payload() const { return m_payload; }
    // Sends it, when it may be sent (canPublish).
    Q_INVOKABLE void publish();

signals:
    void changed();

private:
    void set(QString& field, const QString& value);
    void fieldsChanged();

    LyricsSubmission m_submission;
    LyricLines m_lines;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_length;
    PublishPayload m_payload;
};
