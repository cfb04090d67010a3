#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The track's times while it has no lyrics to show: how far it has played, the elapsed and the
// remaining time, and the detail line that says them with the artist and the reason.
class TrackTimes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The track's times come from FloaterState")
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString noLyricsDetail READ noLyricsDetail NOTIFY changed)

public:
    struct Values {
        double progress = 0;
        QString remainingText;
        QString elapsedText;
        QString noLyricsDetail;

        bool operator==(const Values&) const = default;
    };

    using QObject::QObject;

    // Takes the times as they are now; says changed when any of them did.
    void take(const Values& values)
    {
        if (values == m_values)
            return;
        m_values = values;
        emit changed();
    }

    double progress() const { return m_values.progress; }
    QString remainingText() const { return m_values.remainingText; }
    QString elapsedText() const { return m_values.elapsedText; }
    QString noLyricsDetail() const { return m_values.noLyricsDetail; }

signals:
    void changed();

private:
    Values m_values;
};
