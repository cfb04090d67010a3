#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// A short message for the panel's notice row (the new total offset after a nudge, a file that
// could not be written), cleared after its lifetime.
class PanelNotice final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds lifetime{2500};
    // For a text that asks to be read to its end.
    static constexpr std::chrono::milliseconds longLifetime{10000};

    explicit PanelNotice(QObject* parent = nullptr);

    // Empty when there is none.
    const QString& text() const { return m_text; }
    // Shows text for `shownFor` (a longer text needs more to be read); showing the same text
    // again keeps it longer.
    void show(const QString& text, std::chrono::milliseconds shownFor = lifetime);

signals:
    void changed();

private:
    QString m_text;
    QTimer m_timer;
};
