#pragma once

#include "LyricsState.h"

#include <optional>

// Which lyrics on screen a user may publish or report, as pure rules of the lyrics state.
namespace PublishableLyrics {

// Whether the lyrics on screen are the user's own synced lyrics to publish: lines read from a
// local .lrc file (beside the audio file, in a lyrics folder, or the file chosen for the song,
// which saving and syncing make it). The service's own, the cache's and the tags' are not.
bool canPublish(const LyricsState& lyrics);

// The lyrics service's record the lyrics on screen came from, which a report of wrong lyrics
// names; absent for lyrics from anywhere else.
std::optional<qint64> reportableRecord(const LyricsState& lyrics);

// The lines as the panel times them with the song's own offset (seconds, positive: shown
// earlier), so what is published is what the user sees: each moved earlier by it, none before 0.
LyricLines linesAsShown(const LyricLines& lines, double songOffset);

} // namespace PublishableLyrics
