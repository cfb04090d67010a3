#pragma once

#include "FloaterContent.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the panel shows and in which state: lyrics, their absence or a status message, the track,
// the player's state, the hover, the cover's accent and whether the album style's cover drifts.
class PanelContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's content comes from FloaterState")
    Q_PROPERTY(bool showsLyrics READ showsLyrics NOTIFY changed)
    Q_PROPERTY(bool showsNoLyrics READ showsNoLyrics NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed)
    Q_PROPERTY(bool playerRunning READ playerRunning NOTIFY changed)
    Q_PROPERTY(bool hovering READ hovering NOTIFY changed)
    Q_PROPERTY(bool drifting READ drifting NOTIFY changed)
    Q_PROPERTY(QString compactNoLyricsText READ compactNoLyricsText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool shimmer READ shimmer NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString trackName READ trackName NOTIFY changed)
    Q_PROPERTY(QString trackArtist READ trackArtist NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)

public:
    struct Values {
        FloaterContent content;
        bool hasTrack = false;
        QString trackName;
        QString trackArtist;
        QString playerName;
        QColor accent;
        bool playing = false;
        bool paused = false;
        bool playerRunning = false;
        bool hovering = false;
        // The album style's cover drifts only while it plays and can be seen.
        bool drifting = false;

        bool operator==(const Values&) const = default;
    };

    using QObject::QObject;

    // Takes the content as it is now; says changed when anything of it did.
    void take(const Values& values);

    const Values& values() const { return m_values; }
    FloaterContent::Kind kind() const { return m_values.content.kind; }
    bool showsLyrics() const { return kind() == FloaterContent::Kind::lyrics; }
    bool showsNoLyrics() const { return kind() == FloaterContent::Kind::noLyrics; }
    bool playing() const { return m_values.playing; }
    bool dimmed() const { return m_values.paused; }
    bool playerRunning() const { return m_values.playerRunning; }
    bool hovering() const { return m_values.hovering; }
    bool drifting() const { return m_values.drifting; }
    QString compactNoLyricsText() const;
    QString title() const { return m_values.content.message.title; }
    QString subtitle() const { return m_values.content.message.subtitle; }
    bool shimmer() const { return m_values.content.message.shimmer; }
    QString reason() const { return m_values.content.reason; }
    QString trackName() const { return m_values.trackName; }
    QString trackArtist() const { return m_values.trackArtist; }
    // The card header: the track, or the app and the followed player while there is none.
    QString cardTitle() const { return m_values.hasTrack ? m_values.trackName : QStringLiteral("Tunewisp"); }
    QString cardSubtitle() const { return m_values.hasTrack ? m_values.trackArtist : m_values.playerName; }
    QColor accent() const { return m_values.accent; }

signals:
    void changed();

private:
    Values m_values;
};
