#pragma once

#include "AlphaSlices.h"
#include "GlyphRun.h"
#include "SliceSlots.h"
#include "SongClock.h"
#include "SweepPose.h"
#include "SweepSamples.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <optional>
#include <vector>

// One lyric line with a karaoke highlight that moves by itself, drawn in its look: a face, the
// colours of the text sung and still to sing, and an outline and a shadow under the glyphs that
// the highlight never lights. Each change of its settings typesets the line (only when text, size,
// look, scale or height changed) and samples the line's
// progress up to 60 s ahead from the song's clock; each rendered frame then only interpolates
// between two samples and moves the slices that draw the line. It asks for a frame only while
// something of it moves: 40 a second while the highlight or the scroll is on its way, none while
// it holds (a held word, karaoke off, a line fully sung, a pause). Pointer events pass through.
class SweepLineItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(SongClock* clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int lineIndex READ lineIndex WRITE setLineIndex NOTIFY lineIndexChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool karaoke READ karaoke WRITE setKaraoke NOTIFY karaokeChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double ui READ ui WRITE setUi NOTIFY uiChanged)
    Q_PROPERTY(bool follows READ follows WRITE setFollows NOTIFY followsChanged)
    Q_PROPERTY(FontFace face READ face WRITE setFace NOTIFY faceChanged)
    Q_PROPERTY(QColor sungColor READ sungColor WRITE setSungColor NOTIFY sungColorChanged)
    Q_PROPERTY(QColor unsungColor READ unsungColor WRITE setUnsungColor NOTIFY unsungColorChanged)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY shadowChanged)

public:
    // What an install depends on; an unchanged configuration installs nothing.
    struct Config {
        QString text;
        double fontSize = 0;
        double tracking = 0;
        double edge = 26;
        double fadeWidth = 24;
        bool karaoke = true;
        int lineIndex = -1;
        bool playing = false;
        bool follows = true;
        LyricLook look; // its face, colours, outline and shadow; the quiet face and next line unused

        bool operator==(const Config&) const = default;
    };

    // 40 frames a second while it moves: the soft edge hides the steps, and 60 cost a third more
    // of the process.
    static constexpr int frameIntervalMs = 25;
    // A line that something else moved is drawn on whole pixels again once the window has drawn
    // nothing for this long: the move is over.
    static constexpr int resnapDelayMs = 100;

    explicit SweepLineItem(QQuickItem* parent = nullptr);
    ~SweepLineItem() override;

    SongClock* clock() const { return m_clock; }
    void setClock(SongClock* clock);
    QString text() const { return m_text; }
    void setText(const QString& text);
    int lineIndex() const { return m_lineIndex; }
    void setLineIndex(int index);
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    bool karaoke() const { return m_karaoke; }
    void setKaraoke(bool on);
    double size() const { return m_size; }
    void setSize(double size);
    double ui() const { return m_ui; }
    void setUi(double scale);
    bool follows() const { return m_follows; }
    void setFollows(bool on);
    FontFace face() const { return m_look.face; }
    void setFace(const FontFace& face);
    QColor sungColor() const { return m_look.sung; }
    void setSungColor(const QColor& color);
    QColor unsungColor() const { return m_look.unsung; }
    void setUnsungColor(const QColor& color);
    double outlineWidth() const { return m_look.outline; }
    void setOutlineWidth(double width);
    QColor outlineColor() const { return m_look.outlineColor; }
    void setOutlineColor(const QColor& color);
    bool shadow() const { return m_look.shadow; }
    void setShadow(bool on);
    const GlyphRun& run() const { return m_run; }

    const Config& config() const { return m_config; }
    const SweepShape& shape() const { return m_shape; }
    int sampleCount() const { return int(m_poses.size()); }
    // Whether a frame is due: only while the highlight, the scroll or a side fade is on its way.
    bool framesDue() const;
    // How far the highlight on screen is from where the clock says it should be, in points.
    std::optional<double> sweepError() const;
    // When the line last installed: the latest of several is the one the diagnostics follow.
    Instant installedAt() const { return m_start; }

signals:
    // One signal each, so a binding that reads one property (playing: floater.playing) is not
    // woken by the writing of another.
    void textChanged();
    void lineIndexChanged();
    void clockChanged();
    void playingChanged();
    void karaokeChanged();
    void sizeChanged();
    void uiChanged();
    void followsChanged();
    void faceChanged();
    void sungColorChanged();
    void unsungColorChanged();
    void outlineWidthChanged();
    void outlineColorChanged();
    void shadowChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Config configNow() const;
    void settingChanged(void (SweepLineItem::*changed)());
    void applySettings();
    // What a frame draws: where the line stands and how its texels meet the device pixels.
    struct Drawing {
        SweepPose pose;
        SweepShape shape;
        QPointF pixelSnap;

        bool operator==(const Drawing&) const = default;
    };

    void install();
    void clear();
    Drawing drawingNow() const;
    QPointF pixelSnap() const;
    void frameSwapped();
    double elapsed() const;
    void followMotion();
    void frameTick();
    void windowVisibilityChanged(bool visible);
    SweepPose poseNow() const;

    QPointer<SongClock> m_clock;
    QMetaObject::Connection m_clockMoves;
    QString m_text;
    int m_lineIndex = -1;
    bool m_playing = false;
    bool m_karaoke = true;
    double m_size = 24;
    double m_ui = 1;
    bool m_follows = true;
    LyricLook m_look;

    Config m_config;
    bool m_installDue = false;
    QTimer m_settle; // gathers the settings set one by one
    GlyphRun m_run;
    bool m_runChanged = false;
    SweepShape m_shape;
    SweepTimeline m_timeline;
    std::vector<double> m_samples;
    std::vector<SweepPose> m_poses;
    Instant m_start = distantPast;
    double m_lastProgress = 0;
    AlphaSlices m_slices;
    SliceSlots m_slots;
    AlphaSlices m_backSlices; // of the outline and shadow
    QTimer m_resume; // the end of a hold
    std::optional<Drawing> m_drawn; // what the last frame drew
    QTimer m_resnap;                // draws once more when the line comes to rest somewhere new
    QMetaObject::Connection m_windowVisibility;
    QMetaObject::Connection m_windowFrames;
};
