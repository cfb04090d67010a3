#include "SweepLineItem.h"

#include "PlayerModel.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>
#include <memory>

namespace {

template <typename T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// The slices of one line: each an opacity node over an image node showing part of the texture.
// The pool only grows; slices not needed in a frame sit at opacity 0, which the renderer skips.
// The root is an (identity) transform node because the software renderer finds the position of a
// changed node through its parent's recorded state, and it records none for plain nodes.
class SweepNode final : public QSGTransformNode {
public:
    ~SweepNode() override { delete texture; }

    void setTexture(QSGTexture* next)
    {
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
            appendChildNode(opacity);
            opacities.push_back(opacity);
            images.push_back(image);
        }
    }

    QSGTexture* texture = nullptr;
    std::vector<QSGOpacityNode*> opacities;
    std::vector<QSGImageNode*> images;
};

} // namespace

SweepLineItem::SweepLineItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_samples.reserve(SweepTimeline::horizonSamples + 1);
    m_poses.reserve(SweepTimeline::horizonSamples + 1);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(frameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &SweepLineItem::frameTick);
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

void SweepLineItem::setClock(int clock)
{
    if (assign(m_clock, clock))
        settingChanged(&SweepLineItem::clockChanged);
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

void SweepLineItem::setModel(PlayerModel* model)
{
    if (m_model == model)
        return;
    m_model = model;
    m_installDue = true;
    settingChanged(&SweepLineItem::modelChanged);
}

void SweepLineItem::settingChanged(void (SweepLineItem::*changed)())
{
    emit (this->*changed)();
    polish();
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
        .clock = m_clock,
        .playing = m_playing,
        .follows = m_follows,
    };
}

// Property changes arrive one by one; they are gathered here, once before the next frame.
void SweepLineItem::updatePolish()
{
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
        if (data.window)
            m_windowVisibility = connect(data.window, &QWindow::visibleChanged, this,
                                         &SweepLineItem::windowVisibilityChanged);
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
    if (!window() || !(w > 0) || !(h > 0) || m_config.text.isEmpty())
        return;

    const double k = window()->effectiveDevicePixelRatio();
    if (!m_run.holds(m_config.text, m_config.fontSize, m_config.tracking, h, k)) {
        m_run = GlyphRun::typeset(m_config.text, m_config.fontSize, m_config.tracking, h, k);
        m_runChanged = true;
    }
    m_shape = {m_run.natural, w, m_config.edge, m_config.fadeWidth, m_config.follows};

    m_timeline.lineIndex = m_config.lineIndex;
    if (PlayerModel* model = m_model) {
        m_timeline.lines = model->lyrics().lines;
        m_timeline.trackDuration = model->track() ? model->track()->duration : 0;
        m_timeline.positionAt = [model](Instant at) { return model->lyricsPosition(at); };
    } else {
        m_timeline.positionAt = nullptr;
    }

    m_start = wallClockNow();
    m_timeline.sample(m_start, m_lastProgress, m_config.playing, m_samples);
    m_lastProgress = m_samples.back();
    m_poses.clear();
    for (double progress : m_samples)
        m_poses.push_back(sweepPose(m_shape, progress, m_config.karaoke));

    if (m_poses.size() > 1 && window()->isVisible())
        m_frameTimer.start();
    else
        m_frameTimer.stop();
    update();
}

double SweepLineItem::animationEnd() const
{
    return double(m_poses.size() - 1) / SweepTimeline::sampleRate;
}

void SweepLineItem::frameTick()
{
    update();
    if ((wallClockNow() - m_start).count() > animationEnd())
        m_frameTimer.stop();
}

void SweepLineItem::windowVisibilityChanged(bool visible)
{
    if (!visible)
        m_frameTimer.stop();
    else if (m_poses.size() > 1 && (wallClockNow() - m_start).count() <= animationEnd())
        m_frameTimer.start();
    update();
}

SweepPose SweepLineItem::poseNow() const
{
    return poseAt(m_poses, SweepTimeline::sampleRate, (wallClockNow() - m_start).count());
}

std::optional<double> SweepLineItem::sweepError() const
{
    if (!window() || m_shape.natural <= 0 || m_poses.empty())
        return std::nullopt;
    const std::optional<double> progress = m_timeline.progress(wallClockNow());
    if (!progress)
        return std::nullopt;
    return std::abs(poseNow().maskLeft - m_shape.maskLeft(*progress, m_config.karaoke));
}

QSGNode* SweepLineItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_run.image.isNull() || m_poses.empty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<SweepNode*>(old);
    if (!node) {
        node = new SweepNode;
        m_runChanged = true;
    }
    if (m_runChanged) {
        node->setTexture(window()->createTextureFromImage(m_run.image));
        m_runChanged = false;
    }

    const SweepPose pose = poseNow();
    sliceSweep(m_shape, pose, m_slices);
    node->ensureSlices(m_slices.count, window());
    const double scale = m_run.scale;
    const double h = m_run.height;
    // Texels land on whole device pixels, so still text stays as sharp as it was typeset.
    const QPointF origin = mapToScene(QPointF(0, 0));
    const double dx = std::round(origin.x() * scale) / scale - origin.x();
    const double dy = std::round(origin.y() * scale) / scale - origin.y();
    for (std::size_t i = 0; i < node->images.size(); ++i) {
        if (i >= m_slices.count) {
            node->opacities[i]->setOpacity(0);
            continue;
        }
        const AlphaSlice& slice = m_slices.slices[i];
        const double width = slice.x1 - slice.x0;
        // The slices run along the line from its start; a right-to-left line starts at the right.
        const double viewX = m_run.rightToLeft ? m_shape.visible() - slice.x1 : slice.x0;
        const double lineX = m_run.rightToLeft ? m_shape.natural - (slice.x1 - pose.shift) : slice.x0 - pose.shift;
        node->opacities[i]->setOpacity(slice.alpha);
        node->images[i]->setRect(QRectF(viewX + dx, dy, width, h));
        node->images[i]->setSourceRect(QRectF(lineX * scale, 0, width * scale, h * scale));
    }
    return node;
}
