/*
 * Blends each player sample into a clock that runs on between samples. take() settles a pending
 * play hold first, then has trustedPosition() choose between the reading, the step estimate, a
 * recent seek and an unconfirmed start claim, and passes the result to correctedClock(), which may
 * leave the clock alone. seekedTo() skips that choice and sets the clock directly. Both share the
 * remembered seek, claim, step estimator and play state, so each has to drop what its own change
 * makes stale.
 */
#include "SyncedClock.h"

#include "PlayerLog.h"

#include <cmath>

bool SyncedClock::take(const PlayerSample& sample, const Change& change)
{
    if (change.player) {
        m_steps.forget(); // another player steps its own way,
        m_plays = {};     // and tells its plays its own way
    }
    m_playerName = sample.playerName;
    const bool playing = sample.state == PlaybackState::playing;
    const double rate = usableRate(sample.rate);
    const bool rateChanged = rate != m_clock.rate;
    // Read before lapsed() can clear the flag, so the log line appears only on the sample where it
    // drops.
    const bool seeksAfterPlay = m_plays.seeksAfterPlay;
    m_plays = PlayHold::lapsed(m_plays, sample.sampledAt);
    if (seeksAfterPlay && !m_plays.seeksAfterPlay)
        qCDebug(playerLog).noquote() << QStringLiteral("%1 sent no Seeked within %2 s of playing: its plays no longer wait for one")
                                            .arg(m_playerName).arg(PlayHold::limit);
    // Has to run while m_playing and m_clock still describe the time before this sample: the hold
    // is found through the one and its rate kept from the other.
    if (change.track || change.state || rateChanged)
        endHold(sample.sampledAt);
    // A hold exists only while m_playing is already true, so returning before that member is
    // assigned loses nothing.
    if (playing && hold(sample.sampledAt))
        return false; // the reads wait for the play's Seeked
    if (change.track || rateChanged) {
        m_lastSeek.reset();
        m_startClaim.reset();
    }
    // Asks stepped() before restart() below, so the answer rests on the readings taken before the
    // pause.
    if (change.state && playing)
        m_lastSeek = SeekTrust::resumed(m_lastSeek, sample.position, sample.sampledAt, m_steps.stepped());
    if (change.track || change.state || rateChanged)
        m_steps.restart();
    const double measured = trustedPosition(sample, change);
    // Still worked out from the old m_playing and m_clock: on a resume this is where the paused
    // clock stood.
    const double raw = position(sample.sampledAt);
    const ClockReading reading = change.state || change.track ? ClockReading::reanchor : ClockReading::steady;
    const std::optional<PlaybackClock> corrected = correctedClock(m_clock, raw, measured, sample.sampledAt, reading, playing, rate);
    // Set only here: the calls to hold() and position() above need the old value, and hold() below
    // needs the new one.
    m_playing = playing;
    if (change.state && playing) {
        // It resumes where the clock stood, unless its read says it moved on since.
        const bool fromStanding = !change.track && std::abs(sample.position - raw) <= PlayHold::agreement;
        m_plays = PlayHold::played(m_plays, fromStanding ? raw : measured, sample.sampledAt, !change.track);
        if (const std::optional<PlayHold::Hold> held = hold(sample.sampledAt)) {
            // It stands where it resumes from until the sound begins, and runs on from there.
            m_clock = PlaybackClock{.anchorPosition = held->position, .anchorDate = held->until, .rate = rate};
            return true;
        }
    }
    if (!corrected)
        return false;
    m_clock = *corrected;
    return true;
}

void SyncedClock::endHold(Instant at)
{
    // The position is taken out before the wait is cleared, because hold() works from m_plays. The
    // clock's anchor date was the planned end of the hold, so it is moved to `at`.
    if (const std::optional<PlayHold::Hold> held = hold(at))
        m_clock = PlaybackClock{.anchorPosition = held->position, .anchorDate = at, .rate = m_clock.rate};
    m_plays.awaiting.reset();
}

double SyncedClock::trustedPosition(const PlayerSample& sample, const Change& change)
{
    const bool playing = sample.state == PlaybackState::playing;
    const double rate = usableRate(sample.rate);
    double measured = sample.position;
    // Every read while playing teaches the estimator the player's steps, also while a seek wins.
    const bool steppedBefore = m_steps.stepped();
    const double estimated = playing ? m_steps.estimate(measured, sample.sampledAt, rate) : measured;
    if (!steppedBefore && m_steps.stepped())
        qCDebug(playerLog).noquote() << QStringLiteral("%1 reports its position in steps: estimating it from the step-ups").arg(sample.playerName);
    const std::optional<double> sought =
        sample.trackID ? SeekTrust::overridden(m_lastSeek, measured, sample.sampledAt, playing, m_steps.stepped()) : std::nullopt;
    if (sought) {
        if (std::abs(*sought - measured) > SeekTrust::agreement)
            qCDebug(playerLog).noquote() << QStringLiteral("%1 read %2 s after it said it jumped to %3 s: the jump wins")
                                                .arg(sample.playerName).arg(sample.position).arg(m_lastSeek->position);
        return *sought;
    }
    if (m_lastSeek && m_steps.stepped())
        m_lastSeek.reset(); // a stepped player left the seek's phase behind: it moved on its own
    // The seek check above compares the player's own reading; from here on the estimate counts.
    measured = estimated;

    if (change.track && change.fromAnotherTrack && sample.track && !StartPosition::believedAtOnce(measured)) {
        qCDebug(playerLog).noquote() << QStringLiteral("%1 reads %2 s right after a track change: from the start until it says so again")
                                            .arg(sample.playerName).arg(measured);
        // A first reading of 180 s becomes a claim and the clock starts at 0. If a reading one
        // second later says 181, the clock goes there; if it says 1, the claim is dropped and 1 is
        // taken.
        m_startClaim = PositionClaim{measured, sample.sampledAt, rate};
        return 0;
    }
    if (!m_startClaim || change.track)
        return measured;
    switch (StartPosition::judge(*m_startClaim, measured, sample.sampledAt, playing)) {
    case StartPosition::Verdict::pending:
        // The clock's own position equals `raw` in take(), so a pending claim gives nothing to
        // correct.
        return position(sample.sampledAt);
    case StartPosition::Verdict::confirmed:
    // Both verdicts end alike: a confirming reading already includes the time since the claim, so
    // the reading is used either way.
    case StartPosition::Verdict::refuted:
        m_startClaim.reset();
        break;
    }
    return measured;
}

void SyncedClock::seekedTo(double position, Instant at)
{
    const bool seeksAfterPlay = m_plays.seeksAfterPlay;
    m_plays = PlayHold::seeked(m_plays, position, at);
    if (!seeksAfterPlay && m_plays.seeksAfterPlay)
        qCDebug(playerLog).noquote() << QStringLiteral("%1 said where it is with a Seeked right after it started playing: its plays wait for one")
                                            .arg(m_playerName);
    // The signal brings no rate, so the seek is remembered with the one the clock runs at; take()
    // forgets it when the rate changes.
    m_lastSeek = Seek{position, at, m_clock.rate};
    m_startClaim.reset(); // the player says where it is
    m_steps.restart();
    m_clock = PlaybackClock{.anchorPosition = position, .anchorDate = at, .rate = m_clock.rate};
}

double SyncedClock::heldFor(Instant at) const
{
    const std::optional<PlayHold::Hold> held = hold(at);
    return held ? (held->until - at).count() : 0;
}
