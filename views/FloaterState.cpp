/*
 * Turns signals from the model and the settings into the values the panel's views bind to.
 * refreshShownLines and refreshLook prepare the lines and the look; refresh then runs its steps in
 * a fixed order, because later ones read what earlier ones stored: the frame needs the card's size
 * and whether lyrics show, the timers need the frame's gap. Between signals the frame clock and a
 * timer repeat just the frame or the times. While the model or the settings are missing, most
 * steps return early and leave their part as it was.
 */
#include "FloaterState.h"

#include "BeatCondition.h"
#include "ClockText.h"
#include "FrameClock.h"
#include "LyricTimeline.h"
#include "PlayerModel.h"
#include "RomanizedLyrics.h"
#include "SecondLines.h"
#include "ShownSecondLine.h"
#include "TextScale.h"

#include <algorithm>

namespace {

// The cover's colour, or a soft violet when there is no cover.
const QColor fallbackAccent = QColor::fromRgbF(0.62f, 0.52f, 1.0f, 1.0f);

} // namespace

FloaterState::FloaterState(QObject* parent)
    : QObject(parent)
{
    m_timesTimer.setInterval(timesIntervalMs);
    connect(&m_timesTimer, &QTimer::timeout, this, &FloaterState::refreshTimes);
    m_scaleChange.setDuration(Theme::fadeMs);
    m_scaleChange.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_scaleChange, &QVariantAnimation::valueChanged, this, &FloaterState::refreshLayout);
    // At the last valueChanged the animation still counts as running, so the columns are scaled
    // ones. Once it has finished, scaling() is false and this pass takes the widths measured at
    // the target.
    connect(&m_scaleChange, &QVariantAnimation::finished, this, &FloaterState::refreshLayout);
}

void FloaterState::setModel(PlayerModel* model)
{
    if (m_model == model)
        return;
    // Drops every connection from the old model to this object, so its changes no longer refresh a
    // panel that shows another one.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // Before the refresh below hears the same signal.
        for (auto changed : {&PlayerModel::lyricsChanged, &PlayerModel::romanizedChanged})
            connect(model, changed, this, &FloaterState::refreshShownLines);
        // A colour may come from the cover.
        connect(model, &PlayerModel::artChanged, this, &FloaterState::refreshLook);
        // Qt calls slots in the order they were connected, so by the time refresh hears of new
        // lyrics or a new cover, the shown lines and the look are up to date.
        for (auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                             &PlayerModel::romanizedChanged, &PlayerModel::clockChanged, &PlayerModel::lyricStepChanged,
                             &PlayerModel::artChanged, &PlayerModel::needsPermissionChanged, &PlayerModel::playerNameChanged,
                             &PlayerModel::hoveringChanged, &PlayerModel::visibleChanged})
            connect(model, changed, this, &FloaterState::refresh);
    }
    emit modelChanged();
    refreshShownLines();
    refreshLook();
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
        // These go to refreshLook alone, which calls refresh itself when the change affects
        // measuring or placing.
        for (auto changed : {&OverlaySettings::styleChanged, &OverlaySettings::fontFamilyChanged, &OverlaySettings::fontWeightChanged,
                             &OverlaySettings::sungColorChanged, &OverlaySettings::unsungColorChanged, &OverlaySettings::nextLineColorChanged,
                             &OverlaySettings::outlineWidthChanged, &OverlaySettings::outlineColorChanged, &OverlaySettings::shadowChanged,
                             &OverlaySettings::solidColorChanged, &OverlaySettings::solidOpacityChanged})
            connect(settings, changed, this, &FloaterState::refreshLook);
        for (auto changed : {&OverlaySettings::romanizationChanged, &OverlaySettings::secondLineChanged, &OverlaySettings::beatsChanged})
            connect(settings, changed, this, &FloaterState::refresh);
        connect(settings, &OverlaySettings::textSizeChanged, this, &FloaterState::textSizeChanged);
    }
    emit settingsChanged();
    refreshShownLines();
    refreshLook();
    refresh();
}

void FloaterState::refreshLook()
{
    if (!ready())
        return;
    // A copy, since take below replaces the values it is compared with.
    const PanelLook::Values before = m_look.values();
    m_look.take(PanelLook::Values::of(*m_settings, m_model->art() ? m_model->art()->accent : fallbackAccent));
    // The face and the edge decide what the lines measure, the style where the panel's parts go;
    // a colour alone changes neither.
    if (m_look.lyrics().measureKey() != before.lyrics.measureKey() || m_look.style() != before.style)
        refresh();
}

void FloaterState::refreshShownLines()
{
    if (!ready())
        return;
    const QStringList& romanized = m_model->romanized().lines();
    // The whole lyrics state is copied and then just its lines are replaced. The model's lyrics
    // stay as written, and refreshFrame still times by them.
    m_shown = m_model->lyrics();
    m_shown.lines = shownLines(m_shown.lines, romanized, m_settings->romanization());
    // Without romanized lines this stays false even in the instead mode, so refreshLayout measures
    // under the plain track id.
    m_showsRomanized = m_settings->romanization() == RomanizationMode::instead && !romanized.isEmpty();
    m_linesBelow = carriesLinesBelow(m_shown.lines, romanized, shownSecondLine(m_settings->secondLine(), m_settings->romanization()));
    m_sung = sungLines(m_shown.lines);
}

void FloaterState::setSize(QSizeF size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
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
    // start() does nothing on a running animation, so a second change of size during the move has
    // to stop it first. The new move then begins at the scale now on screen and takes the full
    // duration.
    m_scaleChange.stop();
    m_scaleChange.setStartValue(m_layout.ui());
    // The end is a placeholder equal to the start. With the animation running, the refresh below
    // reaches refreshLayout, which sees scaling() and puts the real target here.
    m_scaleChange.setEndValue(m_layout.ui());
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
        // track is a copy, so the suffix does not reach the model's own id.
        if (track && m_showsRomanized)
            track->id += QStringLiteral("#romanized");
        target = textScale(m_settings->textSize(), layout, m_size, widestForScale(m_shown, track, m_look.lyrics()), !m_look.bare());
        columns = ColumnWidths::of(m_shown, track, target, m_look.lyrics());
        hovering = m_model->hovering();
    }
    double ui = target;
    if (scaling()) {
        // Setting the end value can change the current value, which signals back into
        // refreshLayout. The comparison ends that round, as the end then equals the target.
        if (m_scaleChange.endValue().toDouble() != target)
            m_scaleChange.setEndValue(target);
        // The columns grow with the scale from their widths at the target: measuring the lines
        // at every step would fill the measuring memo with sizes shown once.
        ui = m_scaleChange.currentValue().toDouble();
        // A column 300 wide at target 1.2 becomes 300 * 1.0 / 1.2 = 250 while the scale is still
        // at 1.0.
        columns = {columns.bar * ui / target, columns.card * ui / target};
    }
    const Metrics metrics = Metrics::of(layout, m_size, ui);
    m_layout.take({layout, ui, metrics, FloaterGeometry::of(layout, m_size, ui, metrics, columns, hovering, !m_look.bare())});
}

void FloaterState::refreshContent()
{
    if (!ready())
        return;
    const std::optional<TrackInfo>& track = m_model->track();
    const PlaybackState state = m_model->state();
    PanelContent::Values content{
        .content = floaterContent(track, state, m_model->needsPermission(), m_model->lyrics(), m_model->playerName()),
        .hasTrack = track.has_value(),
        .trackName = track ? track->name : QString(),
        .trackArtist = track ? track->artist : QString(),
        .playerName = m_model->playerName(),
        .accent = m_model->art() ? m_model->art()->accent : fallbackAccent,
        .playing = state == PlaybackState::playing,
        .paused = state == PlaybackState::paused,
        .playerRunning = state != PlaybackState::notRunning,
        .hovering = m_model->hovering(),
    };
    // Set after the initializer because it reads content.playing. A pause, a hidden panel or
    // another style than the album one turns it off.
    content.drifting = m_look.album() && content.playing && m_model->visible();
    m_content.take(content);
}

void FloaterState::refreshFrame()
{
    if (!ready())
        return;
    // Read once, so the lyric position and the check of the beat levels refer to the same instant.
    const Instant now = wallClockNow();
    const bool showsLyrics = m_content.showsLyrics();
    LyricFrame frame;
    if (showsLyrics) {
        m_model->noteFrame(now);
        const double position = m_model->lyricsPosition(now);
        const double duration = m_model->track() ? m_model->track()->duration : 0;
        // Timed by the lines as written; the romanized text only takes their text's place.
        frame = shownFrame(LyricTimeline::frame(m_model->lyrics().lines, position, duration, LyricTimeline::standardLead), m_shown.lines);
        m_model->setDrawnLine(frame.id);
    }
    const SecondLine second = shownSecondLine(m_settings->secondLine(), m_settings->romanization());
    // The rows are brought up to date in the card layout alone. There, having no lyrics gives an
    // empty list, which clears the rows.
    if (m_layout.card()) {
        const double ui = m_layout.ui();
        const CardBudget budget = CardBudget::of(m_layout.cardListHeight(), ui, m_linesBelow);
        const QList<CardRow> rows = showsLyrics
            ? withLinesBelow(::cardRows(m_sung, frame, budget.before, budget.after), m_shown.lines, m_model->romanized().lines(), second)
            : QList<CardRow>();
        m_frame.cardRows()->update(rows, m_layout.cardWidth(), Theme::cardLineSize * ui, m_look.lyrics());
    }

    const QString& name = m_content.trackName();
    const QString& artist = m_content.trackArtist();
    // Hovering counts only with a track, since the second row then gets the track's name and
    // artist as its detail line.
    const bool hoveringTrack = m_model->hovering() && m_model->track();
    const SecondRow secondRow = ::secondRow(frame, m_shown.lines, m_model->romanized().lines(), second,
                                            hoveringTrack ? std::optional(detailLine({name, artist})) : std::nullopt);
    // The row's text and kind are in its key: the same frame's row changes with the second line.
    const QString secondRowKey = QStringLiteral("next-%1-%2-%3:").arg(frame.id).arg(hoveringTrack ? "true" : "false").arg(int(secondRow.kind))
        + secondRow.text;
    const bool playing = m_model->state() == PlaybackState::playing;
    // Playing is tested first, so a paused panel does not ask for the beat levels.
    const bool beat = playing && showsBeat(m_settings->beats(), frame, m_model->beatLevels(), now);
    // The frame is moved away here, so whatever reads it, such as the second row, its key and the
    // beat, has to come before.
    m_frame.take(std::move(frame), secondRow, secondRowKey, beat);
}

void FloaterState::refreshTimes()
{
    if (!ready() || !m_model->track())
        return;
    const double duration = m_model->track()->duration;
    const double remaining = m_model->remaining(wallClockNow());
    // With a duration of 200 and 50 remaining, 150 have elapsed and the progress is 0.75. A
    // remainder above the duration gives 0 elapsed instead of a negative time, and a duration of 0
    // gives progress 0 without dividing.
    const double elapsed = std::max(duration - remaining, 0.0);
    const QString remainingText = clockText(remaining);
    // The artist and the reason come from m_content, so refreshContent has to run before this when
    // the track changes.
    m_times.take({
        .progress = duration > 0 ? elapsed / duration : 0.0,
        .remainingText = remainingText,
        .elapsedText = clockText(elapsed),
        .noLyricsDetail = detailLine({m_content.trackArtist(), m_content.reason(), tr("%1 left").arg(remainingText)}),
    });
}

void FloaterState::refreshTimers()
{
    const bool live = m_model && m_model->visible() && m_model->state() == PlaybackState::playing;
    const bool inGap = live && m_content.showsLyrics() && m_frame.gap();
    // On the panel's frame clock, so the dots and the beat bars draw in the same frames.
    FrameClock& clock = FrameClock::shared();
    // refreshTimers also runs inside the clock's own callback. Checking serves(this) keeps a
    // running gap from being registered again at each frame.
    if (inGap && !clock.serves(this)) {
        clock.start(this, std::chrono::milliseconds(gapFrameIntervalMs), FrameClock::Pace::about, [this] {
            refreshFrame();
            // The frame just computed may have left the gap; this call then takes the panel off
            // the clock.
            refreshTimers();
        });
    } else if (!inGap) {
        clock.stop(this);
    }
    const bool timing = live && m_content.showsNoLyrics();
    // Starting an active QTimer begins its interval again, so frequent refreshes could keep
    // pushing the next tick away. It is touched only when its state has to change.
    if (timing != m_timesTimer.isActive())
        timing ? m_timesTimer.start() : m_timesTimer.stop();
}

bool FloaterState::ticking() const
{
    // Asks the clock and the timer themselves, so there is no flag to keep in step. The text
    // scale's animation is not counted; scaling() tells of that.
    return FrameClock::shared().serves(this) || m_timesTimer.isActive();
}
