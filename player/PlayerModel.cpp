/*
 * Turns player samples, seeks and user changes into one consistent picture of the playing song. A
 * sample passes through apply(), which settles the track, then the clock, then the state, and
 * hands a new track to the offsets, lyrics and cover. Whatever moves the lyrics' position ends in
 * clockMoved(), which tells the views and sets the step timer again. Signals raised during a batch
 * wait until it closes, so observers read only finished values.
 */
#include "PlayerModel.h"

#include "LyricStep.h"
#include "LyricsStateSummary.h"
#include "OffsetNotice.h"
#include "PollInterval.h"
#include "SongIdentity.h"

namespace {

// Used by models that are given no clock. They keep a pointer to it, so it must outlive them.
const SystemClockSource systemClock;

} // namespace

// Members are built in the order the class declares them. The stepper comes before the lyrics that
// its two callbacks read, so those must not run until construction is done.
PlayerModel::PlayerModel(Services services, QObject* parent)
    : QObject(parent)
    , m_settings(services.settings)
    , m_bridge(services.bridge)
    , m_beat(services.beat)
    , m_clockSource(services.clock ? services.clock : &systemClock)
    , m_sampler(services.bridge, *m_clockSource, services.wake)
    , m_clock(m_clockSource->now())
    , m_offsets(services.settings, services.songOffsets)
    , m_stepper([this] { return delayToNextLine(); }, [this] { return expectedLine(); })
    , m_lyrics(services.lyricsLoader, *m_clockSource, services.settings)
    , m_artwork(services.artworkLoader ? std::make_unique<TrackArtwork>(*services.artworkLoader) : nullptr)
    , m_capture(services.audioCapture, services.settings)
{
    connect(&m_sampler, &PlayerSampler::sampled, this, &PlayerModel::apply);
    connect(&m_sampler, &PlayerSampler::seeked, this, &PlayerModel::seekedTo);
    connect(&m_settings, &OverlaySettings::playerChanged, this, [this] { m_sampler.follow(m_settings.player()); });

    connect(&m_stepper, &LineStepper::stepped, this, &PlayerModel::lyricStepChanged);
    // A song's lines and their romanization change within the sample that changed them:
    // announced with its batch.
    connect(&m_lyrics, &TrackLyrics::lyricsChanged, this, [this] {
        // Other lines have other boundaries. The timer is set at once, even in a batch; only the
        // signal waits.
        m_stepper.schedule();
        announce(&PlayerModel::lyricsChanged);
    });
    connect(&m_lyrics, &TrackLyrics::romanizedChanged, this, [this] { announce(&PlayerModel::romanizedChanged); });
    if (m_artwork)
        connect(m_artwork.get(), &TrackArtwork::artChanged, this, [this] { announce(&PlayerModel::artChanged); });
    connect(&m_offsets, &LyricsOffsets::songChanged, this, [this] { announce(&PlayerModel::songOffsetChanged); });
    // The user sees where the lyrics stand now.
    connect(&m_offsets, &LyricsOffsets::changedByUser, this, [this] {
        // An offset moves the lyrics although the player's own position stays the same, so it
        // counts as a clock move.
        clockMoved();
        m_notice.show(offsetNotice(m_offsets.global(), m_offsets.song()));
    });
    connect(&m_offsets, &LyricsOffsets::songOffsetNotSaved, this, [this](const QString& reason) {
        m_notice.show(tr("This song's offset could not be saved (%1): it lasts until Tunewisp quits.").arg(reason), PanelNotice::longLifetime);
    });
    connect(&m_notice, &PanelNotice::changed, this, &PlayerModel::noticeChanged);

    m_timer.setInterval(tickInterval);
    connect(&m_timer, &QTimer::timeout, this, &PlayerModel::tick);
}

PlayerModel::~PlayerModel() = default;

void PlayerModel::start()
{
    m_sampler.poll();
    m_timer.start();
    m_sampler.start();
}

void PlayerModel::apply(const PlayerSample& sample)
{
    // One sample is one change: observers hear of it once every field has its new value, so a
    // new track never shows with the state the player had before.
    const ChangeBatch batch(*this);
    // Taken before the failure check, so a failed sample can still report a missing permission.
    // Nothing else in such a sample is used.
    if (m_needsPermission != sample.permissionDenied) {
        m_needsPermission = sample.permissionDenied;
        announce(&PlayerModel::needsPermissionChanged);
    }
    if (sample.failed)
        return;
    if (m_canSeek != sample.canSeek) {
        m_canSeek = sample.canSeek;
        announce(&PlayerModel::canSeekChanged);
    }

    SyncedClock::Change change;
    if (sample.playerName != m_playerName) {
        m_playerName = sample.playerName;
        change.player = true;
        announce(&PlayerModel::playerNameChanged);
    }
    // Read before m_track is replaced below. A change of player does not count as coming from
    // another track.
    change.fromAnotherTrack = m_track.has_value() && !change.player;
    const std::optional<QString> trackID = m_track ? std::optional(m_track->id) : std::nullopt;
    if (trackID != sample.trackID) {
        // A new id without details means the details query failed: the next sample retries it.
        if (m_track && sample.track && SongIdentity::sameSong(*m_track, *sample.track)) {
            // The same song under new details is no track change for the clock: change.track stays
            // false.
            trackDetailsChanged(*sample.track);
        } else if (!sample.trackID || sample.track) {
            trackChangedTo(sample.track);
            change.track = true;
        }
    }
    change.state = sample.state != m_state;
    const bool moved = m_clock.take(sample, change);
    if (change.state) {
        m_state = sample.state;
        announce(&PlayerModel::stateChanged);
    }
    // Comes after m_state is stored, because delayToNextLine() gives no delay unless the state is
    // playing.
    if (moved)
        clockMoved();
}

void PlayerModel::seekedTo(double position)
{
    if (!m_track || (m_state != PlaybackState::playing && m_state != PlaybackState::paused))
        return;
    m_clock.seekedTo(position, now());
    clockMoved();
}

void PlayerModel::clockMoved()
{
    // Views watch this number, not a position, since the position runs on without any signal.
    ++m_clockGeneration;
    announce(&PlayerModel::clockChanged);
    m_stepper.schedule();
}

void PlayerModel::tick()
{
    const Instant at = now();
    m_sampler.pollIfDue(at, pollInterval(m_visible, m_state, remaining(at)));
    m_lyrics.retryIfDue(at);
    if (m_visible && m_state == PlaybackState::playing && lyrics().isSynced())
        m_stepper.catchUp();
    m_capture.check(at, m_visible, m_state);
}

void PlayerModel::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Hiding ends the capture at once instead of at the next tick. Showing only asks for an early
    // sample.
    if (!visible)
        m_capture.stop();
    else
        m_sampler.pollSoon();
    emit visibleChanged();
}

void PlayerModel::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    emit hoveringChanged();
}

double PlayerModel::remaining(Instant at) const
{
    // With 180 s of track, the player at 178.5 s and offsets of +0.25 s, 1.25 s remain. Past the
    // end it stays at 0.
    return std::max(0.0, trackDuration() - lyricsPosition(at));
}

void PlayerModel::noteFrame(Instant date)
{
    m_jumps.note(date, lyricsPosition(date), m_state == PlaybackState::playing);
}

int PlayerModel::expectedLine() const
{
    // The leading :: selects the free function; without it the name would find this method.
    return ::expectedLine(lyrics(), lyricsPosition(now()), trackDuration());
}

std::optional<double> PlayerModel::delayToNextLine() const
{
    if (m_state != PlaybackState::playing || !lyrics().isSynced())
        return std::nullopt;
    const Instant at = now();
    const std::optional<double> delay = lyricStepDelay(lyrics(), lyricsPosition(at), trackDuration(), m_clock.rate());
    return delay ? std::optional(*delay + m_clock.heldFor(at)) : std::nullopt;
}

const std::optional<ArtworkBundle>& PlayerModel::art() const
{
    // Static, so the returned reference stays valid when there is no artwork loader.
    static const std::optional<ArtworkBundle> none;
    return m_artwork ? m_artwork->art() : none;
}

void PlayerModel::trackChangedTo(const std::optional<TrackInfo>& track)
{
    if (m_track != track) {
        m_track = track;
        announce(&PlayerModel::trackChanged);
    }
    // From now on the bridge fetches details only when the player's id differs from this one.
    m_sampler.setKnownTrack(track ? std::optional(track->id) : std::nullopt);
    // Before the lyrics below arm the step timer with it.
    m_offsets.follow(track);
    m_lyrics.follow(track);
    // Set again even if the lyrics announced no change, as the new track's offset and duration
    // also shape the delay.
    m_stepper.schedule();
    if (m_artwork)
        m_artwork->show(track);
}

void PlayerModel::trackDetailsChanged(const TrackInfo& track)
{
    // Needs a track, which apply() has checked. The old details are copied before they are
    // overwritten, so the cover is loaded again only when its artwork key differs.
    const TrackInfo before = *m_track;
    m_track = track;
    announce(&PlayerModel::trackChanged);
    m_sampler.setKnownTrack(track.id);
    m_offsets.follow(track);
    m_lyrics.detailsChanged(track);
    if (m_artwork && SongIdentity::artworkKey(track) != SongIdentity::artworkKey(before))
        m_artwork->show(track);
}

void PlayerModel::songCorrected()
{
    if (!m_track)
        return;
    // The clock is announced only if the stored offset really moved; the lyrics are looked up
    // either way.
    if (m_offsets.reread())
        clockMoved();
    m_lyrics.lookUpAgain();
}

void PlayerModel::lyricsSaved(LyricsState asSaved)
{
    if (!m_track)
        return;
    // The zeroed offset and the new lines must appear together. A line at 10 s with a song offset
    // of +0.1 s is due at 9.9 s; the saved file has it at 9.9 s with no offset, so it keeps its
    // moment.
    const ChangeBatch batch(*this);
    m_offsets.songOffsetSaved();
    m_lyrics.show(std::move(asSaved));
    clockMoved();
}

QString PlayerModel::lyricsSummary() const
{
    return lyricsStateSummary(lyrics());
}

void PlayerModel::announce(Notification signal)
{
    // Within a batch a repeated signal is kept once, at the place of its first announcement.
    if (m_batchDepth == 0)
        (this->*signal)();
    else if (!m_pendingNotifications.contains(signal))
        m_pendingNotifications.append(signal);
}

PlayerModel::ChangeBatch::ChangeBatch(PlayerModel& model)
    : m_model(model)
{
    ++m_model.m_batchDepth;
}

PlayerModel::ChangeBatch::~ChangeBatch()
{
    // Batches may nest; only the outermost one sends.
    if (--m_model.m_batchDepth > 0)
        return;
    // The list is emptied before the first signal goes out, so a slot that opens a batch of its
    // own starts with a clean list and cannot alter the one being walked.
    for (const Notification signal : std::exchange(m_model.m_pendingNotifications, {}))
        (m_model.*signal)();
}
