#pragma once

#include "CardRowsModel.h"
#include "FloaterContent.h"
#include "FloaterGeometry.h"
#include "FloaterLayout.h"
#include "HoverGeometry.h"
#include "LyricFrame.h"
#include "Metrics.h"
#include "PlayerModel.h"
#include "RomanizedLyrics.h"
#include "SecondLines.h"
#include "Theme.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

// Everything the panel's views show, computed from the model and the panel size: the layout,
// text scale and metrics, which content to show, the lyric frame and the no-lyrics times. The
// views only bind to it. It recomputes on model changes; on its own it ticks only during an
// instrumental gap (at most 75 times a second, for the dots and beat bars) and every 0.5 s for
// the remaining time of a track without lyrics, and then only while playing and shown. A change
// of the text size setting moves the text scale over 0.25 s.
class FloaterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(OverlaySettings* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY layoutChanged)

    Q_PROPERTY(FloaterLayouts::FloaterLayout layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY layoutChanged)
    Q_PROPERTY(double ui READ ui NOTIFY layoutChanged)
    Q_PROPERTY(Metrics metrics READ metrics NOTIFY layoutChanged)
    Q_PROPERTY(HoverGeometry hover READ hover NOTIFY layoutChanged)
    Q_PROPERTY(bool showsThumb READ showsThumb NOTIFY layoutChanged)
    Q_PROPERTY(double barRowX READ barRowX NOTIFY layoutChanged)
    Q_PROPERTY(double textColumnWidth READ textColumnWidth NOTIFY layoutChanged)
    Q_PROPERTY(double textVisibleWidth READ textVisibleWidth NOTIFY layoutChanged)
    Q_PROPERTY(double clusterTop READ clusterTop NOTIFY layoutChanged)
    Q_PROPERTY(double beatBarWidth READ beatBarWidth NOTIFY layoutChanged)
    Q_PROPERTY(double beatBarSpacing READ beatBarSpacing NOTIFY layoutChanged)
    Q_PROPERTY(bool card READ card NOTIFY layoutChanged)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY layoutChanged)
    Q_PROPERTY(double cardListHeight READ cardListHeight NOTIFY layoutChanged)
    Q_PROPERTY(double cardHeaderVisibleWidth READ cardHeaderVisibleWidth NOTIFY layoutChanged)
    Q_PROPERTY(double cardBeatBarWidth READ cardBeatBarWidth NOTIFY layoutChanged)
    Q_PROPERTY(double cardBeatBarSpacing READ cardBeatBarSpacing NOTIFY layoutChanged)
    Q_PROPERTY(CardRowsModel* cardRows READ cardRows CONSTANT)

    Q_PROPERTY(bool showsLyrics READ showsLyrics NOTIFY contentChanged)
    Q_PROPERTY(bool showsNoLyrics READ showsNoLyrics NOTIFY contentChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY contentChanged)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY contentChanged)
    Q_PROPERTY(bool playerRunning READ playerRunning NOTIFY contentChanged)
    Q_PROPERTY(bool hovering READ hovering NOTIFY contentChanged)
    Q_PROPERTY(bool glass READ glass NOTIFY contentChanged)
    Q_PROPERTY(bool drifting READ drifting NOTIFY contentChanged)
    Q_PROPERTY(QString compactNoLyricsText READ compactNoLyricsText NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged)
    Q_PROPERTY(bool shimmer READ shimmer NOTIFY contentChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY contentChanged)
    Q_PROPERTY(QString trackName READ trackName NOTIFY contentChanged)
    Q_PROPERTY(QString trackArtist READ trackArtist NOTIFY contentChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY contentChanged)
    Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY contentChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY contentChanged)

    Q_PROPERTY(QString lineKey READ lineKey NOTIFY frameChanged)
    Q_PROPERTY(int lineIndex READ lineIndex NOTIFY frameChanged)
    Q_PROPERTY(QString lineText READ lineText NOTIFY frameChanged)
    Q_PROPERTY(bool gap READ gap NOTIFY frameChanged)
    Q_PROPERTY(QString secondRow READ secondRow NOTIFY frameChanged)
    Q_PROPERTY(bool secondRowSweeps READ secondRowSweeps NOTIFY frameChanged)
    Q_PROPERTY(double secondRowAlpha READ secondRowAlpha NOTIFY frameChanged)
    Q_PROPERTY(QString secondRowKey READ secondRowKey NOTIFY frameChanged)

    Q_PROPERTY(double gapProgress READ gapProgress NOTIFY gapChanged)
    Q_PROPERTY(bool beatShown READ beatShown NOTIFY gapChanged)

    Q_PROPERTY(double trackProgress READ trackProgress NOTIFY timesChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY timesChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY timesChanged)
    Q_PROPERTY(QString noLyricsDetail READ noLyricsDetail NOTIFY timesChanged)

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

    FloaterLayout layout() const { return m_layout; }
    bool compact() const { return m_layout == FloaterLayout::compact; }
    double ui() const { return m_ui; }
    Metrics metrics() const { return m_metrics; }
    HoverGeometry hover() const { return m_hover; }
    const FloaterGeometry& geometry() const { return m_geometry; }
    bool showsThumb() const { return m_geometry.showsThumb; }
    double barRowX() const { return m_geometry.barRowX; }
    double textColumnWidth() const { return m_geometry.textColumnWidth; }
    double textVisibleWidth() const { return m_geometry.textVisibleWidth; }
    double clusterTop() const { return m_geometry.clusterTop; }
    double beatBarWidth() const { return std::max(2.5 * m_ui, 2.0); }
    double beatBarSpacing() const { return std::max(3.5 * m_ui, 2.5); }
    bool card() const { return m_layout == FloaterLayout::card; }
    double cardWidth() const { return m_geometry.cardWidth; }
    double cardListHeight() const { return m_geometry.cardListHeight; }
    double cardHeaderVisibleWidth() const { return m_geometry.cardHeaderVisibleWidth; }
    double cardBeatBarWidth() const { return std::max(3 * m_ui, 2.0); }
    double cardBeatBarSpacing() const { return std::max(4 * m_ui, 2.5); }
    CardRowsModel* cardRows() { return &m_cardRows; }
    // How much a card row whose middle is `y` points into a list `height` high shows at the
    // list's edges.
    Q_INVOKABLE double cardEdgeAlpha(double y, double height) const;

    const FloaterContent& content() const { return m_content; }
    bool showsLyrics() const { return m_content.kind == FloaterContent::Kind::lyrics; }
    bool showsNoLyrics() const { return m_content.kind == FloaterContent::Kind::noLyrics; }
    bool playing() const { return m_playing; }
    bool dimmed() const { return m_paused; }
    bool playerRunning() const { return m_playerRunning; }
    bool hovering() const { return m_hovering; }
    bool glass() const { return m_glass; }
    // The album style's cover drifts only while it plays and can be seen.
    bool drifting() const { return m_drifting; }
    QString compactNoLyricsText() const;
    QString title() const { return m_content.message.title; }
    QString subtitle() const { return m_content.message.subtitle; }
    bool shimmer() const { return m_content.message.shimmer; }
    QString reason() const { return m_content.reason; }
    QString trackName() const { return m_trackName; }
    QString trackArtist() const { return m_trackArtist; }
    // The card header: the track, or the app and the followed player while there is none.
    QString cardTitle() const { return m_model && m_model->track() ? m_trackName : QStringLiteral("Tunewisp"); }
    QString cardSubtitle() const { return m_model && m_model->track() ? m_trackArtist : m_playerName; }
    QColor accent() const { return m_accent; }

    // A new line, or the same line shown in other letters, is a new key.
    QString lineKey() const { return QStringLiteral("%1:").arg(m_frame.id) + m_frame.text; }
    int lineIndex() const { return m_frame.lineIndex; }
    QString lineText() const { return m_frame.text; }
    bool gap() const { return m_frame.isGap; }
    QString secondRow() const { return m_secondRow.text; }
    // The second row is the current line's romanization, lit with the line's progress.
    bool secondRowSweeps() const { return m_secondRow.sweeps(); }
    // The next line shows dimmed, a translation at full strength.
    double secondRowAlpha() const { return m_secondRow.kind == SecondRow::Kind::translation ? Theme::translationAlpha : Theme::secondRowAlpha; }
    QString secondRowKey() const { return m_secondRowKey; }

    double gapProgress() const { return m_gapProgress; }
    bool beatShown() const { return m_beatShown; }

    double trackProgress() const { return m_trackProgress; }
    QString remainingText() const { return m_remainingText; }
    QString elapsedText() const { return m_elapsedText; }
    QString noLyricsDetail() const;

    Q_INVOKABLE void playPause();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();

    bool ticking() const;
    // Whether the text scale is on its way to a new text size.
    bool scaling() const { return m_scaleChange.state() == QAbstractAnimation::Running; }

signals:
    void modelChanged();
    void settingsChanged();
    void layoutChanged();
    void contentChanged();
    void frameChanged();
    void gapChanged();
    void timesChanged();

private:
    void refresh();
    void refreshShownLines();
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
    QString m_playerName;

    FloaterLayout m_layout = FloaterLayout::bar;
    double m_ui = 1;
    Metrics m_metrics;
    HoverGeometry m_hover = HoverGeometry::of(34);
    FloaterGeometry m_geometry;
    QVariantAnimation m_scaleChange; // the text scale, from the old text size's to the new one's
    CardRowsModel m_cardRows;
    LyricsState m_shown; // the lyrics with the text they show: romanized instead, or as written
    bool m_showsRomanized = false; // the romanization takes the text's place
    bool m_linesBelow = false;     // the card's rows carry a smaller line under their text
    LyricLines m_sung;   // the shown lines with text, for the card

    FloaterContent m_content;
    QString m_trackName;
    QString m_trackArtist;
    QColor m_accent;
    bool m_playing = false;
    bool m_paused = false;
    bool m_playerRunning = false;
    bool m_hovering = false;
    bool m_glass = false;
    bool m_drifting = false;

    LyricFrame m_frame;
    SecondRow m_secondRow;
    QString m_secondRowKey;
    double m_gapProgress = 0;
    bool m_beatShown = false;

    double m_trackProgress = 0;
    QString m_remainingText;
    QString m_elapsedText;

    QTimer m_timesTimer;
};
