#include "FloaterState.h"

#include "AudioBeat.h"
#include "BeatCondition.h"
#include "ClockText.h"
#include "LineMeasure.h"
#include "LyricTimeline.h"
#include "PlayerModel.h"
#include "TextScale.h"

#include <QMetaProperty>

#include <algorithm>

namespace {

// The cover's colour, or a soft violet when there is no cover.
const QColor fallbackAccent = QColor::fromRgbF(0.62f, 0.52f, 1.0f, 1.0f);
constexpr double frameLead = 0.22;

// A gadget's properties as a plain object for QML.
template <typename Gadget>
QVariantMap gadgetValues(const Gadget& gadget)
{
    QVariantMap values;
    const QMetaObject& meta = Gadget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta.property(i).name()), meta.property(i).readOnGadget(&gadget));
    return values;
}

// The text columns are as wide as the song's widest line, with a floor: 260 in the bar, 340 in
// the card, and 520 while there are no lines to measure.
double columnWidthFor(const LyricsState& lyrics, const std::optional<TrackInfo>& track, double ui, double floor,
                       double size)
{
    if (!lyrics.isSynced() || !track)
        return 520 * ui;
    return std::max(floor * ui, LineMeasure::widest(lyrics.lines, track->id, size * ui));
}

template <typename T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

FloaterState::FloaterState(QObject* parent)
    : QObject(parent)
{
    m_gapTimer.setTimerType(Qt::PreciseTimer);
    m_gapTimer.setInterval(gapFrameIntervalMs);
    connect(&m_gapTimer, &QTimer::timeout, this, [this] {
        refreshFrame();
        refreshTimers();
    });
    m_timesTimer.setInterval(timesIntervalMs);
    connect(&m_timesTimer, &QTimer::timeout, this, &FloaterState::refreshTimes);
}

void FloaterState::setModel(PlayerModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // Before the refresh below hears the same signal.
        connect(model, &PlayerModel::lyricsChanged, this, [this] { m_sung = sungLines(m_model->lyrics().lines); });
        m_sung = sungLines(model->lyrics().lines);
        for (auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                             &PlayerModel::clockChanged, &PlayerModel::lyricStepChanged, &PlayerModel::artChanged,
                             &PlayerModel::needsPermissionChanged, &PlayerModel::playerNameChanged, &PlayerModel::hoveringChanged,
                             &PlayerModel::offsetChanged, &PlayerModel::beatsChanged, &PlayerModel::textSizeChanged,
                             &PlayerModel::styleChanged,
                             &PlayerModel::visibleChanged})
            connect(model, changed, this, &FloaterState::refresh);
    }
    emit modelChanged();
    refresh();
}

void FloaterState::setSize(QSizeF size)
{
    if (m_size == size)
        return;
    m_size = size;
    refreshLayout();
}

void FloaterState::refresh()
{
    refreshLayout();
    refreshContent();
    refreshFrame();
    refreshTimes();
    refreshTimers();
}

void FloaterState::refreshLayout()
{
    const FloaterLayout layout = floaterLayoutFor(m_size);
    const double w = m_size.width();
    double ui = 1;
    double column = 520;
    double cardColumn = 520;
    bool hovering = false;
    if (m_model) {
        const double widest = widestForScale(m_model->lyrics(), m_model->track());
        ui = textScale(m_model->textSize(), layout, m_size, widest);
        column = columnWidthFor(m_model->lyrics(), m_model->track(), ui, 260, 24);
        cardColumn = columnWidthFor(m_model->lyrics(), m_model->track(), ui, 340, 22);
        hovering = m_model->hovering();
    }
    const Metrics m = Metrics::of(layout, m_size, ui);
    const HoverGeometry hover = HoverGeometry::of(m.control);

    // The row of thumbnail and text sits in the middle of its padded space.
    const bool thumb = layout != FloaterLayout::compact || w >= 340;
    const double leading = thumb ? m.p : m.textInset;
    const double thumbPart = thumb ? m.thumb + m.gap : 0;
    const double room = std::max(w - leading - m.textInset - thumbPart, 0.0);
    const double columnWidth = std::min(column, room);
    const double rowX = leading + (room - columnWidth) / 2;

    // While hovered the text clears the controls, their margin and half a gap. The text ends
    // half-way along the fade the stops describe: a clip is what every backend can draw.
    const double reserved = hover.clusterWidth + m.p + m.gap / 2;
    const FadeStops fade = hoverFadeStops(hovering, w, reserved, 50 * ui);
    const double columnLeft = rowX + thumbPart;
    const double textEnd = (fade.opaqueUntil + fade.clearFrom) / 2 * std::max(w, 1.0);
    const double visible = std::clamp(textEnd - columnLeft, 0.0, columnWidth);

    // The card: a centred column under a header row; the header clears the controls while hovered.
    const double cw = std::max(std::min(cardColumn, w - 2 * m.p), 0.0);
    const double controlsLeft = w - (hover.clusterWidth + m.p);
    const double headerReserved = std::max((w + cw) / 2 + m.p - (controlsLeft - m.gap / 2), 0.0);
    const FadeStops headerFade = hoverFadeStops(hovering, cw + 2 * m.p, headerReserved, 40 * ui);
    const double headerEnd = (headerFade.opaqueUntil + headerFade.clearFrom) / 2 * std::max(cw + 2 * m.p, 1.0) - m.p;

    bool changed = assign(m_layout, layout);
    changed |= assign(m_cardWidth, cw);
    changed |= assign(m_cardListHeight, std::max(m_size.height() - 2 * m.p - m.thumb - std::round(0.8 * m.p), 0.0));
    changed |= assign(m_cardHeaderVisibleWidth, std::clamp(headerEnd, 0.0, cw));
    changed |= assign(m_ui, ui);
    changed |= assign(m_metrics, m);
    changed |= assign(m_showsThumb, thumb);
    changed |= assign(m_barRowX, rowX);
    changed |= assign(m_textColumnWidth, columnWidth);
    changed |= assign(m_textVisibleWidth, visible);
    changed |= assign(m_clusterTop, layout == FloaterLayout::card ? (m.thumb - hover.pillHeight) / 2 + m.p : -1.0);
    if (changed) {
        m_hover = hover;
        emit layoutChanged();
    }
}

double FloaterState::cardEdgeAlpha(double y) const
{
    const double h = m_cardListHeight;
    const CardEdges edges = cardEdges(h, m_ui);
    const double at = h > 0 ? y / h : 0;
    if (at < edges.topOpaque)
        return edges.topOpaque > 0 ? std::clamp(at / edges.topOpaque, 0.0, 1.0) : 1;
    if (at > edges.bottomOpaque)
        return std::clamp((1 - at) / (1 - edges.bottomOpaque), 0.0, 1.0);
    return 1;
}

QVariantMap FloaterState::metricsValue() const
{
    return gadgetValues(m_metrics);
}

QVariantMap FloaterState::hoverValue() const
{
    return gadgetValues(m_hover);
}

void FloaterState::refreshContent()
{
    if (!m_model)
        return;
    const std::optional<TrackInfo>& track = m_model->track();
    bool changed = assign(m_playerName, m_model->playerName());
    changed |= assign(m_content, floaterContent(track, m_model->state(), m_model->needsPermission(),
                                                m_model->lyrics(), m_playerName));
    changed |= assign(m_trackName, track ? track->name : QString());
    changed |= assign(m_trackArtist, track ? track->artist : QString());
    changed |= assign(m_accent, m_model->art() ? m_model->art()->accent : fallbackAccent);
    const PlaybackState state = m_model->state();
    changed |= assign(m_playing, state == PlaybackState::playing);
    changed |= assign(m_paused, state == PlaybackState::paused);
    changed |= assign(m_playerRunning, state != PlaybackState::notRunning);
    changed |= assign(m_hovering, m_model->hovering());
    changed |= assign(m_glass, m_model->style() == FloaterStyle::glass);
    changed |= assign(m_drifting, !m_glass && m_playing && m_model->visible());
    if (changed) {
        emit contentChanged();
        emit timesChanged();
    }
}

void FloaterState::refreshFrame()
{
    if (!m_model)
        return;
    const Instant now = wallClockNow();
    LyricFrame frame;
    if (m_content.kind == FloaterContent::Kind::lyrics) {
        m_model->noteFrame(now);
        const double position = m_model->lyricsPosition(now);
        const double duration = m_model->track() ? m_model->track()->duration : 0;
        frame = LyricTimeline::frame(m_model->lyrics().lines, position, duration, frameLead);
        m_model->setDrawnLine(frame.id);
    }
    if (card()) {
        const CardBudget budget = CardBudget::of(m_cardListHeight, m_ui);
        m_cardRows.update(m_content.kind == FloaterContent::Kind::lyrics ? ::cardRows(m_sung, frame, budget.before, budget.after)
                                                                        : QList<CardRow>(),
                          m_cardWidth, 22 * m_ui);
    }

    const bool hoveringTrack = m_model->hovering() && m_model->track();
    const QString secondRow = hoveringTrack ? m_trackName + QStringLiteral(" · ") + m_trackArtist
                                            : frame.next.value_or(QStringLiteral(" "));
    const QString secondRowKey = QStringLiteral("next-%1-%2").arg(frame.id).arg(hoveringTrack ? "true" : "false");
    bool changed = frame.id != m_frame.id || frame.text != m_frame.text || frame.isGap != m_frame.isGap
        || frame.lineIndex != m_frame.lineIndex;
    changed |= assign(m_secondRow, secondRow);
    changed |= assign(m_secondRowKey, secondRowKey);
    const bool playing = m_model->state() == PlaybackState::playing;
    const bool beat = playing && showsBeat(m_model->beats(), frame, AudioBeat::shared().levels(), now);
    const bool gapMoved = assign(m_gapProgress, frame.isGap ? frame.gapProgress : 0.0) | assign(m_beatShown, beat);
    m_frame = std::move(frame);
    if (changed)
        emit frameChanged();
    if (gapMoved)
        emit gapChanged();
}

void FloaterState::refreshTimes()
{
    if (!m_model || !m_model->track())
        return;
    const double duration = m_model->track()->duration;
    const double remaining = m_model->remaining(wallClockNow());
    const double elapsed = std::max(duration - remaining, 0.0);
    bool changed = assign(m_trackProgress, duration > 0 ? elapsed / duration : 0.0);
    changed |= assign(m_remainingText, clockText(remaining));
    changed |= assign(m_elapsedText, clockText(elapsed));
    if (changed)
        emit timesChanged();
}

void FloaterState::refreshTimers()
{
    const bool live = m_model && m_model->visible() && m_model->state() == PlaybackState::playing;
    const bool inGap = live && m_content.kind == FloaterContent::Kind::lyrics && m_frame.isGap;
    if (inGap != m_gapTimer.isActive())
        inGap ? m_gapTimer.start() : m_gapTimer.stop();
    const bool timing = live && m_content.kind == FloaterContent::Kind::noLyrics;
    if (timing != m_timesTimer.isActive())
        timing ? m_timesTimer.start() : m_timesTimer.stop();
}

QString FloaterState::compactNoLyricsText() const
{
    return QStringLiteral("%1  <font color=\"#80ffffff\">%2</font>")
        .arg(m_trackName.toHtmlEscaped(), m_content.reason.toHtmlEscaped());
}

QString FloaterState::noLyricsDetail() const
{
    const QString separator = QStringLiteral(" · ");
    return m_trackArtist + separator + m_content.reason + separator + m_remainingText + QStringLiteral(" left");
}

void FloaterState::playPause()
{
    if (m_model)
        m_model->command(PlayerCommand::Command::playPause);
}

void FloaterState::next()
{
    if (m_model)
        m_model->command(PlayerCommand::Command::next);
}

void FloaterState::previous()
{
    if (m_model)
        m_model->command(PlayerCommand::Command::previous);
}
