#pragma once

#include <QObject>
#include <QTimer>

class PlayerModel;

// What the panel shows until the lyric views land: the line being sung, or a short status.
// It follows the model's lyric steps and clock, so it changes exactly when the line does.
class CurrentLine final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit CurrentLine(PlayerModel& model, QObject* parent = nullptr);

    QString text() const { return m_text; }

signals:
    void textChanged();

private:
    void update();

    PlayerModel& m_model;
    QString m_text;
};
