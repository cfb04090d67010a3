#pragma once

#include "LyricsState.h"
#include "PlaybackState.h"
#include "TrackInfo.h"

#include <QString>

#include <optional>

// What the terminal follower shows at one moment: a lyric line, a gap marker or a status
// message. key changes exactly when something new should be printed.
struct FollowText {
    QString key;
    QString text;

    bool operator==(const FollowText&) const = default;
};

// position is the playback position with the sync offset added.
FollowText followText(PlaybackState state, const std::optional<TrackInfo>& track, const LyricsState& lyrics, double position);

// "mm:ss" of a position in seconds (negative counts as 0).
QString minutesAndSeconds(double seconds);
