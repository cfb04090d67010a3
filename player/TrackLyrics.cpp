/*
 * Takes a song's lyrics from lookup through retries to display. follow() starts the lookup
 * directly or by way of the settle timer, load() gives the loader a cancel token, finish() accepts
 * or drops the answer, and retryIfDue() loads again after a failure, when its caller asks. Changes
 * to the lyrics meet in update(), which compares what is shown before and after, and romanizes and
 * signals only on a difference.
 */
#include "TrackLyrics.h"

#include "LyricsLookup.h"
#include "ShownSecondLine.h"
#include "SongIdentity.h"

#include <QPointer>

#include <algorithm>

TrackLyrics::TrackLyrics(LyricsLoader& loader, const ClockSource& clock, const OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_loader(loader)
    , m_clock(clock)
    , m_settings(settings)
{
    connect(&m_romanized, &RomanizedLines::changed, this, &TrackLyrics::romanizedChanged);
    connect(&m_settings, &OverlaySettings::romanizationChanged, this, &TrackLyrics::romanizeIfShown);
    connect(&m_settings, &OverlaySettings::secondLineChanged, this, &TrackLyrics::romanizeIfShown);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(LyricsLookup::settleTime);
    connect(&m_settleTimer, &QTimer::timeout, this, &TrackLyrics::lookUpSettled);
}

void TrackLyrics::follow(const std::optional<TrackInfo>& track)
{
    m_track = track;
    dropLookup();

    // The lines being synced were the last song's.
    if (!track) {
        update(LyricsState::idle(), std::nullopt);
    } else if (!LyricsLookup::isLookedUp(*track) || SongIdentity::isUntitled(*track)) {
        update(LyricsState::notFound(), std::nullopt); // nothing to look up: said at once, not "finding" for a while
    } else {
        update(LyricsState::loading(), std::nullopt);
        if (LyricsLookup::isSettled(*track))
            load(*track);
        else
            m_settleTimer.start();
    }
}

void TrackLyrics::detailsChanged(const TrackInfo& track)
{
    m_track = track;
    // The timer runs only while a lookup waits for details, so later details of a song already
    // looked up start nothing.
    if (m_settleTimer.isActive() && LyricsLookup::isSettled(track)) {
        m_settleTimer.stop();
        lookUpSettled();
    }
}

void TrackLyrics::lookUpSettled()
{
    // m_task stays set after its lookup ends. If lookUpAgain() loaded during the settle wait, the
    // timer still fires, and this check keeps it from starting a second lookup.
    if (m_track && !m_task)
        load(*m_track);
}

void TrackLyrics::lookUpAgain()
{
    if (!m_track || !LyricsLookup::isLookedUp(*m_track))
        return;
    // The earlier lookup began before the correction, and its late answer could otherwise replace
    // the corrected lyrics.
    if (m_task)
        m_task->cancel();
    m_attempts = 0;
    load(*m_track);
}

void TrackLyrics::show(LyricsState lyrics)
{
    dropLookup();
    update(std::move(lyrics), std::nullopt);
}

void TrackLyrics::showSyncing(std::optional<LyricLines> lines)
{
    if (!lines) {
        update(m_lyrics, std::nullopt);
        return;
    }
    const bool wordSynced = std::any_of(lines->cbegin(), lines->cend(), [](const LyricLine& line) { return !line.words.isEmpty(); });
    update(m_lyrics, LyricsState::synced(std::move(*lines), wordSynced));
}

void TrackLyrics::dropLookup()
{
    if (m_task) {
        m_task->cancel();
        m_task.reset();
    }
    m_settleTimer.stop();
    m_attempts = 0;
    m_nextRetry = distantFuture;
}

void TrackLyrics::retryIfDue(Instant now)
{
    // The state stays failed while a retry is on its way, so it is m_nextRetry that keeps the next
    // call from starting another.
    if (m_lyrics.kind == LyricsState::Kind::failed && m_track && now >= m_nextRetry)
        load(*m_track);
}

void TrackLyrics::load(const TrackInfo& track)
{
    m_nextRetry = distantFuture;
    // An earlier task for the same track keeps running: a retry does not cancel it.
    const CancelToken task;
    m_task = task;
    m_loader.load(track, task, [self = QPointer(this), track, task](LyricsState result) {
        if (self)
            self->finish(track, task, std::move(result));
    });
}

void TrackLyrics::finish(const TrackInfo& track, const CancelToken& task, LyricsState result)
{
    // The song check alone would let through a cancelled lookup of the same song, so the token is
    // checked too.
    if (task.isCancelled() || !m_track || !SongIdentity::sameSong(*m_track, track))
        return;
    result = LyricsLookup::overridden(std::move(result), track.duration, LyricsLookup::Overrides::fromEnvironment());
    if (result.kind == LyricsState::Kind::failed) {
        ++m_attempts;
        // The count already includes this failure: the first one passes 1.
        m_nextRetry = LyricsLookup::nextRetry(result, m_clock.now(), m_attempts);
    }
    set(std::move(result));
}

void TrackLyrics::update(LyricsState lyrics, std::optional<LyricsState> syncing)
{
    // Compared before the members are overwritten, because this->lyrics() reads them. A lookup
    // that ends during syncing changes m_lyrics but not what is shown, so nothing is announced.
    const bool changed = !((syncing ? *syncing : lyrics) == this->lyrics());
    m_lyrics = std::move(lyrics);
    m_syncing = std::move(syncing);
    if (!changed)
        return;
    romanizeIfShown();
    emit lyricsChanged();
}

void TrackLyrics::romanizeIfShown()
{
    if (romanizes(m_settings.secondLine(), m_settings.romanization()) && lyrics().isSynced())
        m_romanized.romanize(lyrics().lines);
    else
        m_romanized.clear();
}
