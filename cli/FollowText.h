#pragma once

#include "LyricsState.h"
#include "PlaybackState.h"
#include "TrackInfo.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the terminal follower shows at one moment: a lyric line, a gap marker or a status
// message. key changes exactly when something new should be printed.
struct FollowText {
    QString key;
    QString text;

    bool operator==(const FollowText&) const = default;
};

// position is the playback position with the sync offset added. romanized holds a romanization
// per lyric line (empty for a line that needs none, or no entries at all): a line that has one
// is followed by it on a line of its own, under the line's text, and then by its translation
// where it has one.
FollowText followText(PlaybackState state, const std::optional<TrackInfo>& track, const LyricsState& lyrics, double position,
                      const QStringList& romanized = {});

// "mm:ss" of a position in seconds (negative counts as 0).
QString minutesAndSeconds(double seconds);
