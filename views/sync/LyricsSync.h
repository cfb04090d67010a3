#pragma once

#include "LrcSave.h"
#include "SyncLinesModel.h"
#include "TapSync.h"
#include "TrackInfo.h"

#include <QObject>
#include <QtQmlIntegration>

#include <optional>

class LyricsCorrections;
class OverlaySettings;
class PlayerModel;

// What the sync window shows and does: the lines of the song it syncs with their times, the one
// the next stamp goes to, and stamping (at where the lyrics are, less the reaction time), marking
// a gap, taking a stamp back (the player going a few seconds back before it), nudging a line,
// playing from a line, and saving. While its song plays (or is paused) the panel shows the lines
// as timed so far; when another plays, the stamps are kept and the window says so, and stamping
// waits for the song to come back. It acts through the model and LyricsCorrections; the window
// only binds to it.
class LyricsSync : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the sync window's state.")
    Q_PROPERTY(SyncLinesModel* lines READ lines CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString seekNote READ seekNote NOTIFY changed)
    Q_PROPERTY(bool onItsSong READ onItsSong NOTIFY changed)
    Q_PROPERTY(bool canStamp READ canStamp NOTIFY changed)
    Q_PROPERTY(bool canMarkGap READ canMarkGap NOTIFY changed)
    Q_PROPERTY(bool canTakeBack READ canTakeBack NOTIFY changed)
    Q_PROPERTY(bool canNudge READ canNudge NOTIFY changed)
    Q_PROPERTY(bool canPlayFrom READ canPlayFrom NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool unsaved READ unsaved NOTIFY changed)
    Q_PROPERTY(double reactionTime READ reactionTime NOTIFY reactionTimeChanged)
    Q_PROPERTY(QString reactionText READ reactionText NOTIFY reactionTimeChanged)

public:
    // How far before a stamp taken back, or a line played from, the player goes: time to hear
    // the line come again.
    static constexpr double rewind = 3;
    // How far one nudge moves a line.
    static constexpr double nudgeStep = 0.1;
    // How far one step changes the reaction time.
    static constexpr double reactionStep = 0.05;

    // Keep the collaborators alive as long as it.
    LyricsSync(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, QObject* parent = nullptr);
    ~LyricsSync() override;

    // Starts on the playing song's lines (LyricsCorrections::syncSheet), at the line to come when
    // they are timed already. False when it has none.
    bool start();
    // The window closed: the panel shows the song's own lyrics again.
    void stop();

    SyncLinesModel* lines() { return &m_lines; }
    const TapSync& sheet() const { return m_sheet; }
    const TrackInfo& track() const { return m_track; }
    int currentIndex() const { return m_sheet.finished() ? -1 : m_sheet.selected(); }
    QString heading() const;
    QString status() const;
    QString seekNote() const;
    // Its song plays (or is paused): stamps are made at where its lyrics are.
    bool onItsSong() const;
    bool canStamp() const { return onItsSong() && !m_sheet.finished(); }
    bool canMarkGap() const { return onItsSong(); }
    bool canTakeBack() const { return m_sheet.canTakeBack(); }
    bool canNudge() const { return m_sheet.canNudge(); }
    bool canPlayFrom() const;
    bool canSave() const { return m_sheet.timedCount() > 0; }
    // Stamps or nudges made since the start or the last save.
    bool unsaved() const { return m_unsaved; }
    int untimedCount() const { return int(m_sheet.size()) - m_sheet.timedCount(); }
    double reactionTime() const;
    QString reactionText() const;
    // The reaction time a step longer (1) or shorter (-1), kept to the step.
    Q_INVOKABLE void adjustReactionTime(int direction);

    Q_INVOKABLE void stamp();
    Q_INVOKABLE void markGap();
    Q_INVOKABLE void takeBack();
    // Moves the selected line a nudge later (direction 1) or earlier (-1).
    Q_INVOKABLE void nudge(int direction);
    Q_INVOKABLE void select(int index);
    // Moves the selection by step lines, staying within them.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void playFromHere();
    // Asks the application to save (the file dialog is its own): saveRequested.
    Q_INVOKABLE void save();
    Q_INVOKABLE void close() { emit closeRequested(); }

    // Where saving suggests (LyricsCorrections::defaultSavePath of its song).
    std::optional<QByteArray> defaultSavePath() const;
    // Saves the timed lines for its song (LyricsCorrections::saveSynced).
    LrcSave::Outcome saveTo(const QByteArray& path, bool replace);

signals:
    void changed();
    void reactionTimeChanged();
    void saveRequested();
    void closeRequested();

private:
    // Follows the model: whether its song is back, its own offset.
    void follow();
    // After a change of the sheet: the rows, the panel, the window.
    void edited();
    void showInPanel();

    PlayerModel& m_model;
    LyricsCorrections& m_corrections;
    OverlaySettings& m_settings;
    SyncLinesModel m_lines;
    TapSync m_sheet;
    TrackInfo m_track;
    bool m_open = false; // between start() and stop()
    bool m_unsaved = false;
    bool m_onItsSong = false; // as the model was last heard
    double m_songOffset = 0;  // its song's own, in the stamps
    QString m_savedAs;
};
