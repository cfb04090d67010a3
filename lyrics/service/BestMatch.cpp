/*
 * Picks one record in a single pass: candidate() drops those that cannot be the track and measures
 * the rest, and beats() compares each survivor with the best so far. Details a record lacks do not
 * rule it out.
 */
#include "BestMatch.h"

#include "SongMatch.h"

#include <cmath>

namespace {

// In seconds, and exclusive: a difference of exactly 4.0 is refused.
constexpr double durationTolerance = 4.0;

struct Candidate {
    // Points into the caller's list, so a Candidate must not outlive it; bestMatch() returns a
    // copy of the record.
    const LyricsRecord* record;
    int titleScore;
    double durationDifference;
};

// A record without a duration counts as exactly as long as the track.
double durationDifference(const LyricsRecord& record, const TrackInfo& track)
{
    return std::abs(record.duration.value_or(track.duration) - track.duration);
}

std::optional<Candidate> candidate(const LyricsRecord& record, const TrackInfo& track)
{
    if (!record.isTimed())
        return std::nullopt;
    const double difference = durationDifference(record, track);
    // Written as a negation so that a NaN difference is refused as well.
    if (!(difference < durationTolerance))
        return std::nullopt;
    // A record without a title passes with score 1, so a title scoring 2 or more beats it.
    const int score = record.trackName ? SongMatch::titleScore(*record.trackName, track.name) : 1;
    if (score == 0)
        return std::nullopt;
    if (record.artistName && !SongMatch::sameArtist(*record.artistName, track.artist))
        return std::nullopt;
    return Candidate{&record, score, difference};
}

bool beats(const Candidate& challenger, const Candidate& best)
{
    // A lower level counts only on a tie above it: with equal titles, word timing 3 s off beats
    // line timing 0.5 s off.
    if (challenger.titleScore != best.titleScore)
        return challenger.titleScore > best.titleScore;
    const bool challengerWords = challenger.record->hasWordSync.value_or(false);
    const bool bestWords = best.record->hasWordSync.value_or(false);
    if (challengerWords != bestWords)
        return challengerWords;
    return challenger.durationDifference < best.durationDifference;
}

} // namespace

std::optional<LyricsRecord> bestMatch(const QList<LyricsRecord>& records, const TrackInfo& track)
{
    std::optional<Candidate> best;
    for (const LyricsRecord& record : records) {
        const std::optional<Candidate> challenger = candidate(record, track);
        // A full tie is not a win, so the earlier record stays.
        if (challenger && (!best || beats(*challenger, *best)))
            best = challenger;
    }
    if (!best)
        return std::nullopt;
    return *best->record;
}
