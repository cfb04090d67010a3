#pragma once

#include "LyricsState.h"
#include "PanelContent.h"
#include "PanelFrame.h"
#include "PanelLayout.h"
#include "PanelLook.h"
#include "PlayerModel.h"
#include "Theme.h"
#include "TrackTimes.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// Keeps what the panel's views show current from the model, the settings and the panel's size,
// in five parts with their own change signals: the layout, the content, the lyric frame with the
// card's rows, the track's times and the look. Each view binds to the parts it needs. It recomputes on
// model changes; on its own it ticks only during an instrumental gap (at most 75 times a second,
// for the dots and beat bars) and every 0.5 s for the remaining time of a track without lyrics,
// and then only while playing and shown. A change of the text size setting moves the text scale
// over 0.25 s.
class FloaterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(OverlaySettings* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(PanelLayout* layout READ layout CONSTANT)
    Q_PROPERTY(PanelContent* content READ content CONSTANT)
    Q_PROPERTY(PanelFrame* frame READ frame CONSTANT)
    Q_PROPERTY(TrackTimes* times READ times CONSTANT)
    Q_PROPERTY(PanelLook* look READ look CONSTANT)

public:
    static constexpr int gapFrameIntervalMs = 14; // at most 75 frames a second
    static constexpr int timesIntervalMs = Theme::progressMs;

    explicit FloaterState(QObject* parent = nullptr);

    PlayerModel* model() const { return m_model; }
    void setModel(PlayerModel* model);
    OverlaySettings* settings() const { return m_settings; }
    void setSettings(OverlaySettings* settings);
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);

    PanelLayout* layout() { return &m_layout; }
    const PanelLayout& layout() const { return m_layout; }
    PanelContent* content() { return &m_content; }
    const PanelContent& content() const { return m_content; }
    PanelFrame* frame() { return &m_frame; }
    const PanelFrame& frame() const { return m_frame; }
    TrackTimes* times() { return &m_times; }
    const TrackTimes& times() const { return m_times; }
    PanelLook* look() { return &m_look; }
    const PanelLook& look() const { return m_look; }

    bool ticking() const;
    // Whether the text scale is on its way to a new text size.
    bool scaling() const { return m_scaleChange.state() == QAbstractAnimation::Running; }

signals:
    void modelChanged();
    void settingsChanged();
    void sizeChanged();

private:
    void refresh();
    void refreshShownLines();
    void refreshLook();
    void textSizeChanged();
    void refreshLayout();
    void refreshContent();
    void refreshFrame();
    void refreshTimes();
    void refreshTimers();

    // Both are needed for anything to show.
    bool ready() const { return m_model && m_settings; }

    QPointer<PlayerModel> m_model;
    QPointer<OverlaySettings> m_settings;
    QSizeF m_size{600, 92};

    QVariantAnimation m_scaleChange; // the text scale, from the old text size's to the new one's
    LyricsState m_shown; // the lyrics with the text they show: romanized instead, or as written
    bool m_showsRomanized = false; // the romanization takes the text's place
    bool m_linesBelow = false;     // the card's rows carry a smaller line under their text
    LyricLines m_sung;   // the shown lines with text, for the card

    PanelLayout m_layout;
    PanelContent m_content;
    PanelFrame m_frame;
    TrackTimes m_times;
    PanelLook m_look;
    QTimer m_timesTimer;
};
