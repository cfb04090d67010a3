#include "SweepLineItem.h"

#include "FrameClock.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>
#include <memory>

namespace {

// Returns whether the value changed, so a setter given an equal value emits no signal and requests
// no polish.
template <typename T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// One layer of the line's slices: each an opacity node over an image node showing part of the
// layer's texture. The pool only grows; slices not needed in a frame sit at opacity 0, which the
// renderer skips. Its group is an (identity) transform node because the software renderer finds
// the position of a changed node through its parent's recorded state, and it records none for
// plain nodes.
struct SliceLayer {
    QSGTransformNode* group = new QSGTransformNode;
    QSGTexture* texture = nullptr;
    std::vector<QSGOpacityNode*> opacities;
    std::vector<QSGImageNode*> images;

    // A layer given no texture hides its slices and keeps the texture it had, which its nodes
    // still name, until it is given another.
    void setTexture(QSGTexture* next)
    {
        if (!next) {
            hideFrom(0);
            return;
        }
        for (QSGImageNode* image : images)
            image->setTexture(next);
        delete texture;
        texture = next;
    }

    void ensureSlices(std::size_t count, QQuickWindow* window)
    {
        while (images.size() < count) {
            auto* opacity = new QSGOpacityNode;
            QSGImageNode* image = window->createImageNode();
            image->setOwnsTexture(false);
            image->setFiltering(QSGTexture::Linear);
            image->setTexture(texture);
            opacity->appendChildNode(image);
            group->appendChildNode(opacity);
            opacities.push_back(opacity);
            images.push_back(image);
        }
    }

    // Hides the slices from `count` on; a hidden node keeps its rectangle, so hiding it repaints
    // only where it was.
    void hideFrom(std::size_t count)
    {
        for (std::size_t i = count; i < opacities.size(); ++i)
            opacities[i]->setOpacity(0);
    }
};

// Shows `count` pieces of the line, typeset as `run` and drawn at `pose` moved by `snap`, in one of
// its layers, each at its opacity.
template <typename Opacity>
void placeLayer(SliceLayer& layer, QQuickWindow* window, const GlyphRun& run, const SweepShape& shape, const SweepPose& pose,
                QPointF snap, const AlphaSlice* pieces, std::size_t count, Opacity opacity)
{
    layer.ensureSlices(count, window);
    const double scale = run.scale;
    // The images reach `rise` above and below the row, for the outline and shadow.
    const double y = snap.y() - run.rise;
    const double h = run.height + 2 * run.rise;
    const double dx = snap.x();
    for (std::size_t i = 0; i < count; ++i) {
        const AlphaSlice& slice = pieces[i];
        const double alpha = slice.x1 > slice.x0 ? opacity(slice) : 0;
        layer.opacities[i]->setOpacity(alpha);
        if (alpha <= 0)
            continue;
        const double width = slice.x1 - slice.x0;
        // The slices run along the line from its start; a right-to-left line starts at the right.
        const double viewX = run.rightToLeft ? shape.visible() - slice.x1 : slice.x0;
        const double lineX = run.rightToLeft ? shape.natural - (slice.x1 - pose.shift) : slice.x0 - pose.shift;
        // The software renderer repaints a node whenever its rectangle is set, to the same or not,
        // and never for its source alone: both are set when either changes, and only then.
        const QRectF rect(viewX + dx, y, width, h);
        const QRectF source(lineX * scale, 0, width * scale, h * scale);
        QSGImageNode* image = layer.images[i];
        if (image->rect() != rect || image->sourceRect() != source) {
            image->setRect(rect);
            image->setSourceRect(source);
        }
    }
    layer.hideFrom(count);
}

// The line's layers, back to front: the outline and shadow, the glyphs in the colour still to
// sing, the glyphs in the colour sung. A layer the line has no image for draws nothing.
class SweepNode final : public QSGTransformNode {
public:
    SweepNode()
    {
        for (SliceLayer* layer : {&back, &dim, &lit})
            appendChildNode(layer->group);
    }
    ~SweepNode() override
    {
        for (SliceLayer* layer : {&back, &dim, &lit})
            delete layer->texture;
    }

    SliceLayer back;
    SliceLayer dim;
    SliceLayer lit;
};

} // namespace

SweepLineItem::SweepLineItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_samples.reserve(SweepTimeline::horizonSamples + 1);
    m_poses.reserve(SweepTimeline::horizonSamples + 1);
    m_resume.setTimerType(Qt::PreciseTimer);
    m_resume.setSingleShot(true);
    connect(&m_resume, &QTimer::timeout, this, &SweepLineItem::followMotion);
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &SweepLineItem::applySettings);
    m_resnap.setSingleShot(true);
    m_resnap.setInterval(resnapDelayMs);
    connect(&m_resnap, &QTimer::timeout, this, [this] {
        if (m_drawn && m_drawn->pixelSnap != pixelSnap())
            update();
    });
}

SweepLineItem::~SweepLineItem() = default;

void SweepLineItem::setText(const QString& text)
{
    if (assign(m_text, text))
        settingChanged(&SweepLineItem::textChanged);
}

void SweepLineItem::setLineIndex(int index)
{
    if (assign(m_lineIndex, index))
        settingChanged(&SweepLineItem::lineIndexChanged);
}

void SweepLineItem::setPlaying(bool playing)
{
    if (assign(m_playing, playing))
        settingChanged(&SweepLineItem::playingChanged);
}

void SweepLineItem::setKaraoke(bool on)
{
    if (assign(m_karaoke, on))
        settingChanged(&SweepLineItem::karaokeChanged);
}

void SweepLineItem::setSize(double size)
{
    if (assign(m_size, size))
        settingChanged(&SweepLineItem::sizeChanged);
}

void SweepLineItem::setUi(double scale)
{
    if (assign(m_ui, scale))
        settingChanged(&SweepLineItem::uiChanged);
}

void SweepLineItem::setFollows(bool on)
{
    if (assign(m_follows, on))
        settingChanged(&SweepLineItem::followsChanged);
}

void SweepLineItem::setFace(const FontFace& face)
{
    if (assign(m_look.face, face))
        settingChanged(&SweepLineItem::faceChanged);
}

void SweepLineItem::setSungColor(const QColor& color)
{
    if (assign(m_look.sung, color))
        settingChanged(&SweepLineItem::sungColorChanged);
}

void SweepLineItem::setUnsungColor(const QColor& color)
{
    if (assign(m_look.unsung, color))
        settingChanged(&SweepLineItem::unsungColorChanged);
}

void SweepLineItem::setOutlineWidth(double width)
{
    if (assign(m_look.outline, width))
        settingChanged(&SweepLineItem::outlineWidthChanged);
}

void SweepLineItem::setOutlineColor(const QColor& color)
{
    if (assign(m_look.outlineColor, color))
        settingChanged(&SweepLineItem::outlineColorChanged);
}

void SweepLineItem::setShadow(bool on)
{
    if (assign(m_look.shadow, on))
        settingChanged(&SweepLineItem::shadowChanged);
}

// A move of the clock samples the line again, gathered with the settings that come with it.
void SweepLineItem::setClock(SongClock* clock)
{
    if (m_clock == clock)
        return;
    disconnect(m_clockMoves);
    m_clock = clock;
    if (clock) {
        m_clockMoves = connect(clock, &SongClock::changed, this, [this] {
            m_installDue = true;
            m_settle.start();
        });
    }
    m_installDue = true;
    settingChanged(&SweepLineItem::clockChanged);
}

// Settings arrive one by one; they are gathered on the next turn of the event loop, not in a
// frame of their own, so one that changes nothing on screen (a new clock anchor while the line
// holds still) draws nothing.
void SweepLineItem::settingChanged(void (SweepLineItem::*changed)())
{
    emit (this->*changed)();
    m_settle.start();
}

SweepLineItem::Config SweepLineItem::configNow() const
{
    return {
        .text = m_text,
        .fontSize = m_size * m_ui,
        .tracking = -0.2 * m_ui,
        .edge = 26 * m_ui,
        .fadeWidth = 24 * m_ui,
        .karaoke = m_karaoke,
        .lineIndex = m_lineIndex,
        .playing = m_playing,
        .follows = m_follows,
        .look = m_look,
    };
}

// A change of size or window draws anew in any case: it installs before the next frame.
void SweepLineItem::updatePolish()
{
    applySettings();
}

void SweepLineItem::applySettings()
{
    m_settle.stop();
    const Config next = configNow();
    if (next == m_config && !m_installDue)
        return;
    m_config = next;
    m_installDue = false;
    install();
}

void SweepLineItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no install. The height decides the typeset image and the width the shape,
    // so a change of either does.
    if (newGeometry.size() != oldGeometry.size()) {
        m_installDue = true;
        polish();
    }
}

void SweepLineItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        disconnect(m_windowVisibility);
        disconnect(m_windowFrames);
        if (data.window) {
            m_windowVisibility = connect(data.window, &QWindow::visibleChanged, this,
                                         &SweepLineItem::windowVisibilityChanged);
            m_windowFrames = connect(data.window, &QQuickWindow::frameSwapped, this, &SweepLineItem::frameSwapped);
        }
        m_installDue = true;
        polish();
    } else if (change == ItemDevicePixelRatioHasChanged) {
        m_run = {};
        m_installDue = true;
        polish();
    }
}

void SweepLineItem::install()
{
    const double w = width();
    const double h = height();
    if (!window() || !(w > 0) || !(h > 0))
        return;
    if (m_config.text.isEmpty()) {
        clear();
        return;
    }

    const double k = window()->effectiveDevicePixelRatio();
    if (!m_run.holds(m_config.text, m_config.fontSize, m_config.tracking, h, k, m_config.look)) {
        m_run = GlyphRun::typeset(m_config.text, m_config.fontSize, m_config.tracking, h, k, m_config.look);
        m_runChanged = true;
    }
    m_shape = {m_run.natural, w, m_config.edge, m_config.fadeWidth, m_config.follows};

    m_timeline.lineIndex = m_config.lineIndex;
    if (SongClock* clock = m_clock) {
        m_timeline.lines = clock->lines();
        m_timeline.trackDuration = clock->duration();
        // The clock may go before the line.
        m_timeline.positionAt = [clock = QPointer(clock)](Instant at) {
            return clock ? std::optional(clock->positionAt(at)) : std::nullopt;
        };
    } else {
        m_timeline.positionAt = nullptr;
    }

    m_start = wallClockNow();
    m_timeline.sample(m_start, m_lastProgress, m_config.playing, m_samples);
    m_lastProgress = m_samples.back();
    m_poses.clear();
    for (double progress : m_samples)
        m_poses.push_back(sweepPose(m_shape, progress, m_config.karaoke));

    followMotion();
    // A new clock anchor or a new sample of a still line often draws what is there already, and
    // a moving line draws at its next frame.
    if (m_runChanged || (!FrameClock::shared().serves(this) && drawingNow() != m_drawn))
        update();
}

// An empty line draws nothing, and nothing of the line before it stays on screen or keeps time.
void SweepLineItem::clear()
{
    m_run = {};
    m_shape = {};
    m_samples.clear();
    m_poses.clear();
    FrameClock::shared().stop(this);
    m_resume.stop();
    m_drawn.reset();
    update();
}

SweepLineItem::Drawing SweepLineItem::drawingNow() const
{
    return {poseNow(), m_shape, pixelSnap()};
}

// How far the line moves so that its texels land on whole device pixels: still text stays as
// sharp as it was typeset.
QPointF SweepLineItem::pixelSnap() const
{
    const double scale = m_run.scale;
    const QPointF origin = mapToScene(QPointF(0, 0));
    return {std::round(origin.x() * scale) / scale - origin.x(), std::round(origin.y() * scale) / scale - origin.y()};
}

// Something around the line moved it (a row sliding into place, a list moving up) without
// touching the line itself: once the window stops drawing for a moment, the line is drawn again
// on whole pixels where it came to rest.
void SweepLineItem::frameSwapped()
{
    if (m_drawn && !FrameClock::shared().serves(this) && m_drawn->pixelSnap != pixelSnap())
        m_resnap.start();
}

double SweepLineItem::elapsed() const
{
    return (wallClockNow() - m_start).count();
}

// While the line moves it draws on the panel's frame clock, at least 40 times a second; while it
// holds still (a held word, karaoke off, the line sung) it asks for nothing, and a timer brings
// the clock back for the next stretch that moves.
void SweepLineItem::followMotion()
{
    const double at = elapsed();
    const std::optional<double> motion =
        window() && window()->isVisible() ? nextMotion(m_poses, SweepTimeline::sampleRate, at) : std::nullopt;
    FrameClock& clock = FrameClock::shared();
    if (motion && *motion <= at) {
        m_resume.stop();
        if (!clock.serves(this))
            clock.start(this, std::chrono::milliseconds(frameIntervalMs), FrameClock::Pace::atMost, [this] { frameTick(); });
        return;
    }
    clock.stop(this);
    if (motion)
        m_resume.start(std::chrono::milliseconds(qint64(std::ceil((*motion - at) * 1000))));
    else
        m_resume.stop();
}

bool SweepLineItem::framesDue() const
{
    return FrameClock::shared().serves(this) || m_resume.isActive();
}

void SweepLineItem::frameTick()
{
    update();
    followMotion();
}

void SweepLineItem::windowVisibilityChanged(bool visible)
{
    if (visible) {
        followMotion();
    } else {
        FrameClock::shared().stop(this);
        m_resume.stop();
    }
    update();
}

SweepPose SweepLineItem::poseNow() const
{
    return poseAt(m_poses, SweepTimeline::sampleRate, elapsed());
}

std::optional<double> SweepLineItem::sweepError() const
{
    if (!window() || m_shape.natural <= 0 || m_poses.empty())
        return std::nullopt;
    // Asks the timeline afresh rather than reading the samples, so the result covers both
    // interpolation error and drift of the model's clock since the install.
    const std::optional<double> progress = m_timeline.progress(wallClockNow());
    if (!progress)
        return std::nullopt;
    return std::abs(poseNow().maskLeft - m_shape.maskLeft(*progress, m_config.karaoke));
}

QSGNode* SweepLineItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_run.lit.isNull() || m_poses.empty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<SweepNode*>(old);
    if (!node) {
        node = new SweepNode;
        m_runChanged = true;
    }
    if (m_runChanged) {
        const auto texture = [this](const QImage& image) { return image.isNull() ? nullptr : window()->createTextureFromImage(image); };
        node->back.setTexture(texture(m_run.back));
        node->dim.setTexture(texture(m_run.dim));
        node->lit.setTexture(texture(m_run.lit));
        m_runChanged = false;
    }

    m_drawn = drawingNow();
    const SweepPose& pose = m_drawn->pose;
    sliceSweep(m_shape, pose, m_slices);
    placeSlices(m_slices, m_shape.natural, pose.shift, m_slots);
    const bool twoColours = !m_run.dim.isNull();
    // One texture lit and dimmed by its alpha, or each colour at its share of the highlight.
    const auto litOpacity = [twoColours](const AlphaSlice& slice) { return twoColours ? slice.fade * slice.lit : slice.alpha; };
    const auto dimOpacity = [](const AlphaSlice& slice) { return slice.fade * SweepShape::dimAlpha * (1 - slice.lit); };
    const QPointF snap = m_drawn->pixelSnap;
    placeLayer(node->lit, window(), m_run, m_shape, pose, snap, m_slots.pieces.data(), m_slots.count, litOpacity);
    if (twoColours)
        placeLayer(node->dim, window(), m_run, m_shape, pose, snap, m_slots.pieces.data(), m_slots.count, dimOpacity);
    else
        node->dim.hideFrom(0);
    if (!m_run.back.isNull()) {
        sliceFades(m_shape, pose, m_backSlices);
        placeLayer(node->back, window(), m_run, m_shape, pose, snap, m_backSlices.slices.data(), m_backSlices.count,
                   [](const AlphaSlice& slice) { return slice.fade; });
    } else {
        node->back.hideFrom(0);
    }
    return node;
}
