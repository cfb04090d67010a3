#pragma once

#include "TrackInfo.h"

#include <QString>

#include <optional>

// What makes two tracks the same song for what the user corrects about it, whichever player
// plays it and however the song is spelled there: the title without a spaced-dash suffix and
// without bracketed parts, and the first artist of the credit, both folded as the lyrics service
// compares them (SongMatch), and the length in whole seconds.
struct TrackKey {
    QString title;
    QString artist;
    qint64 seconds = 0;

    bool operator==(const TrackKey&) const = default;
};

// The track's key; absent when its title folds to nothing, as then nothing tells songs apart.
// A length that is not a finite number of seconds, 0 or more, counts as 0 (unknown).
std::optional<TrackKey> trackKey(const TrackInfo& track);
