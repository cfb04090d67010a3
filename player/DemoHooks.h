#pragma once

#include "LyricsState.h"
#include "TrackInfo.h"

// Demo mode: a local audio file stands in for the player, and a local song file for the lyrics
// service. The model is in demo mode when it is given a DemoPlayerHook; a DemoSongHook can be
// given with it. All calls happen on the main thread and return at once.

class DemoPlayerHook {
public:
    virtual ~DemoPlayerHook() = default;

    virtual bool isPlaying() const = 0;
    virtual double position() const = 0; // seconds
    virtual TrackInfo track() const = 0; // the fake track of the audio file
    virtual void playPause() = 0;
    // Plays on from `seconds` when playing; otherwise `seconds` becomes the paused position.
    virtual void seek(double seconds) = 0;
};

class DemoSongHook {
public:
    virtual ~DemoSongHook() = default;

    // The track with the song's own title, artist, album and artwork laid over it.
    virtual TrackInfo applied(const TrackInfo& track) const = 0;
    // The song's lyrics; they replace every lookup.
    virtual LyricsState state() const = 0;
};
