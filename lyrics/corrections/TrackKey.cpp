#include "TrackKey.h"

#include "SongMatch.h"

#include <cmath>

namespace {

// Far beyond any song, and still exact as a JSON number.
constexpr double longestSeconds = 1e9;

qint64 wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return std::llround(std::min(seconds, longestSeconds));
}

} // namespace

std::optional<TrackKey> trackKey(const TrackInfo& track)
{
    const QString title = SongMatch::normalize(SongMatch::baseTitle(track.name));
    if (title.isEmpty())
        return std::nullopt;
    return TrackKey{title, SongMatch::artists(track.artist).value(0), wholeSeconds(track.duration)};
}
