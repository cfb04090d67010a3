/*
 * Decides whether and when a track's lyrics are looked up, and what replaces the result when a
 * development switch is set. The functions keep no state: the caller counts the failures and
 * passes the time in.
 */
#include "LyricsLookup.h"

#include <QtGlobal>

#include <algorithm>

namespace LyricsLookup {

double retryDelay(int attempts)
{
    // Attempts count from 1, the array from 0: attempt 1 waits 3 seconds, attempt 4 waits 45, and
    // attempt 5 onwards 60.
    if (attempts >= 1 && attempts <= int(lyricsRetryDelays.size()))
        return lyricsRetryDelays[size_t(attempts - 1)];
    return lateRetryDelay;
}

Instant nextRetry(const LyricsState& failed, Instant now, int attempts)
{
    return failed.retryAt.value_or(now + Seconds(retryDelay(attempts)));
}

bool isLookedUp(const TrackInfo& track)
{
    return !track.id.isEmpty() && !track.isAd() && !track.isEpisode();
}

bool isSettled(const TrackInfo& track)
{
    // Blank-only text counts as missing, and so does a length of 0.
    return !track.name.trimmed().isEmpty() && !track.artist.trimmed().isEmpty() && track.duration > 0;
}

Overrides Overrides::fromEnvironment()
{
    return {qgetenv("TUNEWISP_FORCE_NOLYRICS") == "1", qgetenv("TUNEWISP_FORCE_GAP") == "1"};
}

LyricsState overridden(LyricsState result, double trackDuration, Overrides overrides)
{
    if (overrides.forceGap)
        return forcedGap(trackDuration);
    if (overrides.forceNoLyrics)
        return LyricsState::notFound();
    return result;
}

LyricsState forcedGap(double trackDuration)
{
    // Kept at 0 or later for tracks shorter than a second, so the lines stay sorted by start.
    const double outro = std::max(trackDuration - 1, 0.0);
    // A 180-second track gets its second line at 179, leaving the blank line showing in between.
    return LyricsState::synced({LyricLine{0, 0, std::nullopt, QString(), {}},
                                LyricLine{1, outro, std::nullopt, QStringLiteral("Outro"), {}}},
                               false);
}

} // namespace LyricsLookup
