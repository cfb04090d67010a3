#include "FloaterState.h"

#include "BeatCondition.h"
#include "ClockText.h"
#include "FrameClock.h"
#include "LyricTimeline.h"
#include "PlayerModel.h"
#include "ShownSecondLine.h"
#include "TextScale.h"

#include <algorithm>

namespace {

// The cover's colour, or a soft violet when there is no cover.
const QColor fallbackAccent = QColor::fromRgbF(0.62f, 0.52f, 1.0f, 1.0f);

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
    m_timesTimer.setInterval(timesIntervalMs);
    connect(&m_timesTimer, &QTimer::timeout, this, &FloaterState::refreshTimes);
    m_scaleChange.setDuration(Theme::fadeMs);
    m_scaleChange.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_scaleChange, &QVariantAnimation::valueChanged, this, &FloaterState::refreshLayout);
    connect(&m_scaleChange, &QVariantAnimation::finished, this, &FloaterState::refreshLayout);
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
        for (auto changed : {&PlayerModel::lyricsChanged, &PlayerModel::romanizedChanged})
            connect(model, changed, this, &FloaterState::refreshShownLines);
        for (auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                             &PlayerModel::romanizedChanged, &PlayerModel::clockChanged, &PlayerModel::lyricStepChanged,
                             &PlayerModel::artChanged, &PlayerModel::needsPermissionChanged, &PlayerModel::playerNameChanged,
                             &PlayerModel::hoveringChanged, &PlayerModel::visibleChanged})
            connect(model, changed, this, &FloaterState::refresh);
    }
    emit modelChanged();
    refreshShownLines();
    refresh();
}

void FloaterState::setSettings(OverlaySettings* settings)
{
    if (m_settings == settings)
        return;
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings) {
        for (auto changed : {&OverlaySettings::romanizationChanged, &OverlaySettings::secondLineChanged})
            connect(settings, changed, this, &FloaterState::refreshShownLines);
        for (auto changed : {&OverlaySettings::romanizationChanged, &OverlaySettings::secondLineChanged, &OverlaySettings::beatsChanged,
                             &OverlaySettings::styleChanged})
            connect(settings, changed, this, &FloaterState::refresh);
        connect(settings, &OverlaySettings::textSizeChanged, this, &FloaterState::textSizeChanged);
    }
    emit settingsChanged();
    refreshShownLines();
    refresh();
}

void FloaterState::refreshShownLines()
{
    if (!ready())
        return;
    const QStringList& romanized = m_model->romanized().lines();
    m_shown = m_model->lyrics();
    m_shown.lines = shownLines(m_shown.lines, romanized, m_settings->romanization());
    m_showsRomanized = m_settings->romanization() == RomanizationMode::instead && !romanized.isEmpty();
    m_linesBelow = carriesLinesBelow(m_shown.lines, romanized, shownSecondLine(m_settings->secondLine(), m_settings->romanization()));
    m_sung = sungLines(m_shown.lines);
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

// The scale moves from where it is to where the new setting puts it; refreshLayout keeps
// following that target should the panel or the lyrics change on the way.
void FloaterState::textSizeChanged()
{
    m_scaleChange.stop();
    m_scaleChange.setStartValue(m_ui);
    m_scaleChange.setEndValue(m_ui);
    m_scaleChange.start();
    refresh();
}

void FloaterState::refreshLayout()
{
    const FloaterLayout layout = floaterLayoutFor(m_size);
    double target = 1;
    ColumnWidths columns;
    bool hovering = false;
    if (ready()) {
        // The widths are measured once per song and kept by the track's id: romanized lines
        // are another song to measure.
        std::optional<TrackInfo> track = m_model->track();
        if (track && m_showsRomanized)
            track->id += QStringLiteral("#romanized");
        target = textScale(m_settings->textSize(), layout, m_size, widestForScale(m_shown, track));
        columns = ColumnWidths::of(m_shown, track, target);
        hovering = m_model->hovering();
    }
    double ui = target;
    if (scaling()) {
        if (m_scaleChange.endValue().toDouble() != target)
            m_scaleChange.setEndValue(target);
        // The columns grow with the scale from their widths at the target: measuring the lines
        // at every step would fill the measuring memo with sizes shown once.
        ui = m_scaleChange.currentValue().toDouble();
        columns = {columns.bar * ui / target, columns.card * ui / target};
    }
    const Metrics m = Metrics::of(layout, m_size, ui);
    const FloaterGeometry geometry = FloaterGeometry::of(layout, m_size, ui, m, columns, hovering);

    bool changed = assign(m_layout, layout);
    changed |= assign(m_ui, ui);
    changed |= assign(m_metrics, m);
    changed |= assign(m_geometry, geometry);
    if (changed) {
        m_hover = HoverGeometry::of(m.control);
        emit layoutChanged();
    }
}

double FloaterState::cardEdgeAlpha(double y, double height) const
{
    return ::cardEdgeAlpha(y, height, m_ui);
}

void FloaterState::refreshContent()
{
    if (!ready())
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
    changed |= assign(m_glass, m_settings->style() == FloaterStyle::glass);
    changed |= assign(m_drifting, !m_glass && m_playing && m_model->visible());
    if (changed) {
        emit contentChanged();
        emit timesChanged();
    }
}

void FloaterState::refreshFrame()
{
    if (!ready())
        return;
    const Instant now = wallClockNow();
    LyricFrame frame;
    if (m_content.kind == FloaterContent::Kind::lyrics) {
        m_model->noteFrame(now);
        const double position = m_model->lyricsPosition(now);
        const double duration = m_model->track() ? m_model->track()->duration : 0;
        // Timed by the lines as written; the romanized text only takes their text's place.
        frame = shownFrame(LyricTimeline::frame(m_model->lyrics().lines, position, duration, LyricTimeline::standardLead), m_shown.lines);
        m_model->setDrawnLine(frame.id);
    }
    const SecondLine second = shownSecondLine(m_settings->secondLine(), m_settings->romanization());
    if (card()) {
        const CardBudget budget = CardBudget::of(m_geometry.cardListHeight, m_ui, m_linesBelow);
        const QList<CardRow> rows = m_content.kind == FloaterContent::Kind::lyrics
            ? withLinesBelow(::cardRows(m_sung, frame, budget.before, budget.after), m_shown.lines, m_model->romanized().lines(), second)
            : QList<CardRow>();
        m_cardRows.update(rows, m_geometry.cardWidth, Theme::cardLineSize * m_ui);
    }

    const bool hoveringTrack = m_model->hovering() && m_model->track();
    const SecondRow secondRow = ::secondRow(frame, m_shown.lines, m_model->romanized().lines(), second,
                                            hoveringTrack ? std::optional(detailLine({m_trackName, m_trackArtist})) : std::nullopt);
    // The row's text and kind are in its key: the same frame's row changes with the second line.
    const QString secondRowKey = QStringLiteral("next-%1-%2-%3:").arg(frame.id).arg(hoveringTrack ? "true" : "false").arg(int(secondRow.kind))
        + secondRow.text;
    bool changed = frame.id != m_frame.id || frame.text != m_frame.text || frame.isGap != m_frame.isGap
        || frame.lineIndex != m_frame.lineIndex;
    changed |= assign(m_secondRow, secondRow);
    changed |= assign(m_secondRowKey, secondRowKey);
    const bool playing = m_model->state() == PlaybackState::playing;
    const bool beat = playing && showsBeat(m_settings->beats(), frame, m_model->beatLevels(), now);
    const bool gapMoved = assign(m_gapProgress, frame.isGap ? frame.gapProgress : 0.0) | assign(m_beatShown, beat);
    m_frame = std::move(frame);
    if (changed)
        emit frameChanged();
    if (gapMoved)
        emit gapChanged();
}

void FloaterState::refreshTimes()
{
    if (!ready() || !m_model->track())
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
    // On the panel's frame clock, so the dots and the beat bars draw in the same frames.
    FrameClock& clock = FrameClock::shared();
    if (inGap && !clock.serves(this)) {
        clock.start(this, std::chrono::milliseconds(gapFrameIntervalMs), FrameClock::Pace::about, [this] {
            refreshFrame();
            refreshTimers();
        });
    } else if (!inGap) {
        clock.stop(this);
    }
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
    return detailLine({m_trackArtist, m_content.reason, tr("%1 left").arg(m_remainingText)});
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

bool FloaterState::ticking() const
{
    return FrameClock::shared().serves(this) || m_timesTimer.isActive();
}
