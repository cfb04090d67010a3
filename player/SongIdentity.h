#pragma once

#include "TrackInfo.h"

#include <QString>

// What makes a track the song it is, whatever id the player gives it. Browsers keep one
// mpris:trackid for every song of a tab (Firefox's is always /org/mpris/MediaPlayer2/firefox)
// and send a song's details in steps (the title first, the cover and the length a moment later),
// so nothing is kept or compared by id.
namespace SongIdentity {

// The song a lyrics lookup goes by: its title, artist and file, as the player sends them.
QString songKey(const TrackInfo& track);

// Whether two tracks are one song (the same songKey): a later step of its details (cover,
// length, album) keeps its lyrics and its clock.
bool sameSong(const TrackInfo& a, const TrackInfo& b);

// What a cover is kept by: the song (title, artist, album) and the picture's URL, so a reused
// track id, or a file name a player writes every cover to, never brings back another song's.
QString artworkKey(const TrackInfo& track);

// A track with neither a title nor a file has nothing a lookup could go by. Some players show a
// new track so for a moment before its metadata comes; others play one so for as long as it
// plays (Spotify playing on another device).
bool isUntitled(const TrackInfo& track);

} // namespace SongIdentity
