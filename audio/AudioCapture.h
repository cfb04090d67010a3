#pragma once

// Control of the capture that feeds the player's audio to the beat analyser. The player model
// calls ensureRunning() every 2 s while the beat visualiser is wanted and stop() when it is not;
// the application calls stopNow() when it quits. Every call may come from any thread.
class AudioCapture {
public:
    virtual ~AudioCapture() = default;

    // Looks for the player's audio and, unless capture already covers exactly that audio, tears
    // capture down and starts it again on what it found (or leaves it stopped when nothing is
    // playing). Returns at once; the work runs on the analyser's queue.
    virtual void ensureRunning() = 0;
    // Tears capture down, asynchronously on the analyser's queue.
    virtual void stop() = 0;
    // Tears capture down on the analyser's queue and returns when everything is released.
    virtual void stopNow() = 0;
    // Whether capture is started and its stream is alive (the diagnostics log's "tap").
    virtual bool isRunning() const = 0;
};
