#include "PlayerModel.h"

#include "LyricStep.h"
#include "LyricsLookup.h"
#include "LyricsStateSummary.h"
#include "OffsetNotice.h"
#include "PlayerChoice.h"
#include "PlayerLog.h"
#include "PollInterval.h"
#include "SongIdentity.h"

#include <QPointer>

#include <cmath>

namespace {

const SystemClockSource systemClock;

double secondsBetween(Instant from, Instant to) { return (to - from).count(); }

} // namespace

PlayerModel::PlayerModel(Services services, QObject* parent)
    : QObject(parent)
    , m_defaults(services.defaults)
    , m_bridge(services.bridge)
    , m_lyricsLoader(services.lyricsLoader)
    , m_artworkLoader(services.artworkLoader)
    , m_audioCapture(services.audioCapture)
    , m_beat(services.beat)
    , m_wake(services.wake)
    , m_clockSource(services.clock ? services.clock : &systemClock)
    , m_songOffsets(services.songOffsets)
{
    m_playbackClock.anchorDate = now();

    using namespace PlayerSettings;
    m_offset = readOffset(m_defaults.value(syncOffsetKey));
    m_karaoke = readFlag(m_defaults.value(karaokeKey), true);
    m_beats = readFlag(m_defaults.value(beatsKey), true);
    m_textSize = readTextSize(m_defaults.value(textSizeKey));
    m_style = readStyle(m_defaults.value(styleKey));
    m_romanization = readRomanization(m_defaults.value(romanizationKey));
    // A song's lines clear theirs within the sample that changed them: announced with its batch.
    connect(&m_romanized, &RomanizedLines::changed, this, [this] { announce(&PlayerModel::romanizedChanged); });

    m_timer.setInterval(tickInterval);
    connect(&m_timer, &QTimer::timeout, this, &PlayerModel::tick);

    // Lyric boundaries are a few frames apart at most: the step must not fire early or late.
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] {
        bumpLyricStep();
        scheduleLyricStep();
    });

    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(LyricsLookup::settleTime);
    connect(&m_settleTimer, &QTimer::timeout, this, &PlayerModel::lookUpSettledTrack);

    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        m_notice.clear();
        emit noticeChanged();
    });
}

void PlayerModel::start()
{
    poll();
    m_timer.start();

    // Queued, so a signal emitted inside a bridge call never re-enters the model.
    connect(&m_bridge, &PlayerBridge::changed, this, &PlayerModel::spotifyEvent, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::seeked, this, &PlayerModel::seekedTo, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::launched, this, &PlayerModel::pollSoon, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::terminated, this, &PlayerModel::pollSoon, Qt::QueuedConnection);
    if (m_wake)
        connect(m_wake, &WakeNotifier::woke, this, &PlayerModel::pollSoon, Qt::QueuedConnection);
}

// Sampling

void PlayerModel::poll()
{
    const Instant at = now();
    if (m_polling && secondsBetween(m_pollStarted, at) <= lostQueryAge)
        return;

    m_polling = true;
    m_pollStarted = at;
    m_bridge.poll(currentTrackID(), [self = QPointer(this)](const SpotifySnapshot& snapshot) {
        if (self)
            self->finishPoll(snapshot);
    });
}

void PlayerModel::finishPoll(const SpotifySnapshot& snapshot)
{
    m_lastPollDone = now();
    m_lastPollMs = secondsBetween(m_pollStarted, m_lastPollDone) * 1000;
    m_polling = false;
    apply(snapshot);
    if (m_pollAgain) {
        m_pollAgain = false;
        poll();
    }
}

void PlayerModel::pollSoon()
{
    if (m_polling && secondsBetween(m_pollStarted, now()) <= lostQueryAge)
        m_pollAgain = true;
    else
        poll();
}

void PlayerModel::spotifyEvent()
{
    ++m_spotifyEvents;
    pollSoon();
}

void PlayerModel::apply(const SpotifySnapshot& snapshot)
{
    // One sample is one change: observers hear of it once every field has its new value, so a
    // new track never shows with the state the player had before.
    const ChangeBatch batch(*this);
    if (m_needsPermission != snapshot.permissionDenied) {
        m_needsPermission = snapshot.permissionDenied;
        announce(&PlayerModel::needsPermissionChanged);
    }
    if (snapshot.failed)
        return;

    bool playerChanged = false;
    if (snapshot.playerName != m_playerName) {
        m_playerName = snapshot.playerName;
        m_steps.forget(); // another player steps its own way
        playerChanged = true;
        announce(&PlayerModel::playerNameChanged);
    }

    bool trackChanged = false;
    const bool fromAnotherTrack = m_track.has_value() && !playerChanged;
    if (currentTrackID() != snapshot.trackID) {
        // A new id without details means the details query failed: the next sample retries it.
        if (m_track && snapshot.track && SongIdentity::sameSong(*m_track, *snapshot.track)) {
            trackDetailsChanged(*snapshot.track);
        } else if (!snapshot.trackID || snapshot.track) {
            trackChangedTo(snapshot.track);
            trackChanged = true;
        }
    }

    const bool stateDiffers = snapshot.state != m_state;
    const bool playing = snapshot.state == PlaybackState::playing;
    const double rate = usableRate(snapshot.rate);
    if (trackChanged || rate != m_playbackClock.rate) {
        m_lastSeek.reset();
        m_startClaim.reset();
    }
    if (trackChanged || stateDiffers || rate != m_playbackClock.rate)
        m_steps.restart();
    const double measured = trustedPosition(snapshot, trackChanged, fromAnotherTrack);
    const double raw = rawPosition(snapshot.sampledAt);
    const ClockReading reading = stateDiffers || trackChanged ? ClockReading::reanchor : ClockReading::steady;
    const std::optional<PlaybackClock> corrected =
        correctedClock(m_playbackClock, raw, measured, snapshot.sampledAt, reading, playing, rate);
    if (corrected)
        m_playbackClock = *corrected;

    if (stateDiffers) {
        m_state = snapshot.state;
        announce(&PlayerModel::stateChanged);
    }

    if (corrected) {
        ++m_clock;
        announce(&PlayerModel::clockChanged);
        scheduleLyricStep();
    }
}

double PlayerModel::trustedPosition(const SpotifySnapshot& snapshot, bool trackChanged, bool fromAnotherTrack)
{
    const bool playing = snapshot.state == PlaybackState::playing;
    const double rate = usableRate(snapshot.rate);
    double measured = snapshot.position;
    const std::optional<double> sought =
        snapshot.trackID ? SeekTrust::overridden(m_lastSeek, measured, snapshot.sampledAt, playing, m_steps.stepped()) : std::nullopt;
    if (sought) {
        if (std::abs(*sought - measured) > SeekTrust::agreement)
            qCDebug(playerLog).noquote() << QStringLiteral("%1 read %2 s after it said it jumped to %3 s: the jump wins")
                                                .arg(m_playerName).arg(snapshot.position).arg(m_lastSeek->position);
        return *sought;
    }
    if (m_lastSeek && m_steps.stepped())
        m_lastSeek.reset(); // a stepped player left the seek's phase behind: it moved on its own
    if (playing) {
        const bool stepped = m_steps.stepped();
        measured = m_steps.estimate(measured, snapshot.sampledAt, rate);
        if (!stepped && m_steps.stepped())
            qCDebug(playerLog).noquote() << QStringLiteral("%1 reports its position in steps: estimating it from the step-ups").arg(m_playerName);
    }

    if (trackChanged && fromAnotherTrack && snapshot.track && !StartPosition::believedAtOnce(measured)) {
        qCDebug(playerLog).noquote() << QStringLiteral("%1 reads %2 s right after a track change: from the start until it says so again")
                                            .arg(m_playerName).arg(measured);
        m_startClaim = PositionClaim{measured, snapshot.sampledAt, rate};
        return 0;
    }
    if (!m_startClaim || trackChanged)
        return measured;
    switch (StartPosition::judge(*m_startClaim, measured, snapshot.sampledAt, playing)) {
    case StartPosition::Verdict::pending:
        return rawPosition(snapshot.sampledAt);
    case StartPosition::Verdict::confirmed:
    case StartPosition::Verdict::refuted:
        m_startClaim.reset();
        break;
    }
    return measured;
}

void PlayerModel::seekedTo(double position)
{
    if (!m_track || (m_state != PlaybackState::playing && m_state != PlaybackState::paused))
        return;
    const Instant at = now();
    m_lastSeek = Seek{position, at, m_playbackClock.rate};
    m_startClaim.reset(); // the player says where it is
    m_steps.restart();
    m_playbackClock = PlaybackClock{.anchorPosition = position, .anchorDate = at, .rate = m_playbackClock.rate};
    ++m_clock;
    emit clockChanged();
    scheduleLyricStep();
}

void PlayerModel::announce(Notification signal)
{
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
    if (--m_model.m_batchDepth > 0)
        return;
    for (const Notification signal : std::exchange(m_model.m_pendingNotifications, {}))
        (m_model.*signal)();
}

void PlayerModel::tick()
{
    const Instant at = now();
    const double interval = pollInterval(m_visible, m_state, remaining(at));
    if (secondsBetween(m_pollStarted, at) >= interval)
        poll();
    retryLyricsIfDue(at);
    catchUpLyrics();
    checkAudioCapture(at);
}

void PlayerModel::checkAudioCapture(Instant at)
{
    if (!(secondsBetween(m_lastTapCheck, at) > tapCheckInterval))
        return;
    m_lastTapCheck = at;
    if (!m_audioCapture)
        return;
    if (m_beats && m_visible && m_state == PlaybackState::playing)
        m_audioCapture->ensureRunning();
    else if (m_state == PlaybackState::notRunning)
        m_audioCapture->stop();
}

void PlayerModel::stopAudioCapture()
{
    if (m_audioCapture)
        m_audioCapture->stop();
}

void PlayerModel::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (!visible)
        stopAudioCapture();
    else
        pollSoon();
    emit visibleChanged();
}

// Clock and lyric steps

double PlayerModel::remaining(Instant at) const
{
    return std::max(0.0, trackDuration() - lyricsPosition(at));
}

void PlayerModel::noteFrame(Instant date)
{
    const double pos = lyricsPosition(date);
    if (m_state == PlaybackState::playing && m_lastFramePos && date > m_lastFrame) {
        const double dt = secondsBetween(m_lastFrame, date);
        if (dt < frameComparisonLimit)
            m_maxClockJump = std::max(m_maxClockJump, std::abs((pos - *m_lastFramePos) - dt));
    }
    m_lastFramePos = pos;
    m_lastFrame = date;
}

int PlayerModel::expectedLine() const
{
    return ::expectedLine(m_lyrics, lyricsPosition(now()), trackDuration());
}

void PlayerModel::scheduleLyricStep()
{
    m_stepTimer.stop();
    if (m_state != PlaybackState::playing || !m_lyrics.isSynced())
        return;
    const double pos = lyricsPosition(now());
    const std::optional<double> delay = lyricStepDelay(m_lyrics, pos, trackDuration(), m_playbackClock.rate);
    if (!delay)
        return;
    // Rounded up to whole milliseconds so the timer does not fire before the boundary; the
    // microsecond allowance keeps rounding noise of the clock arithmetic from adding one.
    const auto milliseconds = std::chrono::milliseconds(qint64(std::ceil(*delay * 1000 - 0.001)));
    m_stepTimer.start(milliseconds);
}

std::optional<std::chrono::milliseconds> PlayerModel::stepTimerInterval() const
{
    if (!m_stepTimer.isActive())
        return std::nullopt;
    return m_stepTimer.intervalAsDuration();
}

void PlayerModel::catchUpLyrics()
{
    if (!m_visible || m_state != PlaybackState::playing || !m_lyrics.isSynced())
        return;
    if (m_drawnLine == expectedLine())
        return;
    bumpLyricStep();
    scheduleLyricStep();
}

void PlayerModel::bumpLyricStep()
{
    ++m_lyricStep;
    emit lyricStepChanged();
}

// Tracks, lyrics and artwork

std::optional<QString> PlayerModel::currentTrackID() const
{
    return m_track ? std::optional(m_track->id) : std::nullopt;
}

std::optional<QString> PlayerModel::currentArtworkKey() const
{
    return m_track ? std::optional(SongIdentity::artworkKey(*m_track)) : std::nullopt;
}

void PlayerModel::trackChangedTo(const std::optional<TrackInfo>& t)
{
    if (m_track != t) {
        m_track = t;
        announce(&PlayerModel::trackChanged);
    }
    // Before the lyrics below arm the step timer with it.
    refreshSongOffset();

    if (m_lyricsTask) {
        m_lyricsTask->cancel();
        m_lyricsTask.reset();
    }
    m_settleTimer.stop();
    m_lyricsAttempts = 0;
    m_nextLyricsRetry = distantFuture;

    if (!t) {
        setLyrics(LyricsState::idle());
        return;
    }

    if (!LyricsLookup::isLookedUp(*t)) {
        setLyrics(LyricsState::notFound());
    } else {
        setLyrics(LyricsState::loading());
        if (LyricsLookup::isSettled(*t))
            loadLyrics(*t);
        else
            m_settleTimer.start();
    }
    showArtwork(*t);
}

void PlayerModel::trackDetailsChanged(const TrackInfo& t)
{
    const TrackInfo before = *m_track;
    m_track = t;
    announce(&PlayerModel::trackChanged);
    refreshSongOffset();
    if (m_settleTimer.isActive() && LyricsLookup::isSettled(t)) {
        m_settleTimer.stop();
        lookUpSettledTrack();
    }
    if (SongIdentity::artworkKey(t) != SongIdentity::artworkKey(before))
        showArtwork(t);
}

void PlayerModel::lookUpSettledTrack()
{
    if (!m_track || m_lyricsTask)
        return;
    if (SongIdentity::isUntitled(*m_track))
        setLyrics(LyricsState::notFound()); // nothing to look up: said at once, not "finding" forever
    else
        loadLyrics(*m_track);
}

void PlayerModel::refreshSongOffset()
{
    const double songOffset = m_track && m_songOffsets ? PlayerSettings::clampedOffset(m_songOffsets->offset(*m_track)) : 0;
    if (songOffset != m_songOffset) {
        m_songOffset = songOffset;
        announce(&PlayerModel::songOffsetChanged);
    }
}

void PlayerModel::showArtwork(const TrackInfo& t)
{
    const QString key = SongIdentity::artworkKey(t);
    if (const ArtworkBundle* cached = m_artCache.find(key)) {
        touchArt(key);
        setArt(*cached);
    } else if (!t.artworkURL.isEmpty()) {
        // Not cancelled on a track change: the result is still cached for a later return.
        m_artworkLoader.load(t.artworkURL, [self = QPointer(this), key](std::optional<ArtworkBundle> result) {
            if (!self || !result)
                return;
            self->remember(*result, key);
            if (self->currentArtworkKey() == key)
                self->setArt(std::move(result));
        });
    } else {
        setArt(std::nullopt);
    }
}

void PlayerModel::loadLyrics(const TrackInfo& t)
{
    m_nextLyricsRetry = distantFuture;
    // An earlier task for the same track keeps running: a retry does not cancel it.
    const CancelToken task;
    m_lyricsTask = task;
    m_lyricsLoader.load(t, task, [self = QPointer(this), t, task](LyricsState result) {
        if (self)
            self->finishLyrics(t, task, std::move(result));
    });
}

void PlayerModel::songCorrected()
{
    if (!m_track)
        return;
    const double songOffset = m_songOffsets ? PlayerSettings::clampedOffset(m_songOffsets->offset(*m_track)) : 0;
    if (songOffset != m_songOffset) {
        m_songOffset = songOffset;
        emit songOffsetChanged();
        ++m_clock;
        emit clockChanged();
        scheduleLyricStep();
    }
    if (!LyricsLookup::isLookedUp(*m_track))
        return;
    if (m_lyricsTask)
        m_lyricsTask->cancel();
    m_lyricsAttempts = 0;
    loadLyrics(*m_track);
}

void PlayerModel::finishLyrics(const TrackInfo& t, const CancelToken& task, LyricsState result)
{
    if (task.isCancelled() || !m_track || !SongIdentity::sameSong(*m_track, t))
        return;
    result = LyricsLookup::overridden(std::move(result), t.duration, LyricsLookup::Overrides::fromEnvironment());
    if (result.kind == LyricsState::Kind::failed) {
        ++m_lyricsAttempts;
        m_nextLyricsRetry = LyricsLookup::nextRetry(result, now(), m_lyricsAttempts);
    }
    if (result != m_lyrics)
        setLyrics(std::move(result));
}

void PlayerModel::retryLyricsIfDue(Instant at)
{
    if (m_lyrics.kind != LyricsState::Kind::failed || !m_track)
        return;
    if (at >= m_nextLyricsRetry)
        loadLyrics(*m_track);
}

void PlayerModel::setLyrics(LyricsState lyrics)
{
    const bool changed = lyrics != m_lyrics;
    m_lyrics = std::move(lyrics);
    scheduleLyricStep();
    if (changed) {
        romanizeIfShown();
        announce(&PlayerModel::lyricsChanged);
    }
}

void PlayerModel::romanizeIfShown()
{
    if (m_romanization != RomanizationMode::off && m_lyrics.isSynced())
        m_romanized.romanize(m_lyrics.lines);
    else
        m_romanized.clear();
}

void PlayerModel::setArt(std::optional<ArtworkBundle> art)
{
    if (art == m_art)
        return;
    m_art = std::move(art);
    announce(&PlayerModel::artChanged);
}

void PlayerModel::remember(const ArtworkBundle& bundle, const QString& key)
{
    m_artCache.remember(bundle, key, currentArtworkKey());
}

void PlayerModel::touchArt(const QString& key)
{
    m_artCache.touch(key);
}

// Settings and commands

void PlayerModel::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    emit hoveringChanged();
}

void PlayerModel::setOffset(double seconds)
{
    const double clamped = PlayerSettings::clampedOffset(seconds);
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    emit offsetChanged();
    m_defaults.setValue(PlayerSettings::syncOffsetKey, clamped);
    offsetsChanged();
}

bool PlayerModel::songOffsetAvailable() const
{
    return m_songOffsets && m_track && SongOffsets::holds(*m_track);
}

void PlayerModel::nudgeSongOffset(double seconds)
{
    setSongOffset(m_songOffset + seconds);
}

void PlayerModel::resetSongOffset()
{
    setSongOffset(0);
}

void PlayerModel::setSongOffset(double seconds)
{
    if (!songOffsetAvailable())
        return;
    // Whole milliseconds, as stored: tenths added up in binary fractions drift. Adding 0 turns a
    // negative zero into the zero a readout shows as "+0.00".
    const double value = std::round(PlayerSettings::clampedOffset(seconds) * 1000) / 1000 + 0.0;
    if (value == m_songOffset)
        return;
    m_songOffset = value;
    m_songOffsets->setOffset(*m_track, value);
    emit songOffsetChanged();
    offsetsChanged();
}

// The views restart their timing, the step timer moves to the shifted boundary, and the user
// sees where the lyrics stand now.
void PlayerModel::offsetsChanged()
{
    ++m_clock;
    emit clockChanged();
    scheduleLyricStep();
    showNotice(offsetNotice(m_offset, m_songOffset));
}

void PlayerModel::showNotice(const QString& text, std::chrono::milliseconds lifetime)
{
    m_noticeTimer.start(lifetime);
    if (text == m_notice)
        return;
    m_notice = text;
    emit noticeChanged();
}

void PlayerModel::setKaraoke(bool on)
{
    if (on == m_karaoke)
        return;
    m_karaoke = on;
    emit karaokeChanged();
    m_defaults.setValue(PlayerSettings::karaokeKey, on);
}

void PlayerModel::setBeats(bool on)
{
    if (on == m_beats)
        return;
    m_beats = on;
    emit beatsChanged();
    m_defaults.setValue(PlayerSettings::beatsKey, on);
    // Turning it on starts nothing here: the tick's capture check does when it applies.
    if (!on)
        stopAudioCapture();
}

void PlayerModel::setTextSize(TextSize size)
{
    if (size == m_textSize)
        return;
    m_textSize = size;
    emit textSizeChanged();
    m_defaults.setValue(PlayerSettings::textSizeKey, PlayerSettings::name(size));
}

void PlayerModel::setStyle(FloaterStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    emit styleChanged();
    m_defaults.setValue(PlayerSettings::styleKey, PlayerSettings::name(style));
}

void PlayerModel::setRomanization(RomanizationMode romanization)
{
    if (romanization == m_romanization)
        return;
    m_romanization = romanization;
    romanizeIfShown();
    emit romanizationChanged();
    m_defaults.setValue(PlayerSettings::romanizationKey, PlayerSettings::name(romanization));
}

void PlayerModel::setPlayer(const QString& choice)
{
    const QString player = PlayerChoice::read(choice);
    if (player == m_bridge.player())
        return;
    if (player.isEmpty())
        m_defaults.remove(PlayerChoice::settingKey);
    else
        m_defaults.setValue(PlayerChoice::settingKey, player);
    m_bridge.follow(player);
    pollSoon();
}

void PlayerModel::command(Command command)
{
    m_bridge.run(PlayerCommand::word(command), [self = QPointer(this)] {
        if (self)
            self->poll();
    });
}

QString PlayerModel::lyricsSummary() const
{
    return lyricsStateSummary(m_lyrics);
}
