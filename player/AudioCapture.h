#pragma once

// The capture of the player's audio that feeds the beat analyser, as the model drives it.
// Both calls return at once, may be repeated, and do nothing when already in that state.
class AudioCapture {
public:
    virtual ~AudioCapture() = default;
    virtual void ensureRunning() = 0;
    virtual void stop() = 0;
};
