#pragma once

#include "LyricsState.h"
#include "TrackInfo.h"

#include <functional>
#include <memory>

// Cancellation of one request, shared by the requester and the worker: copies share one flag.
// Everything runs on the main thread, so a plain flag suffices.
class CancelToken {
public:
    void cancel() { *m_cancelled = true; }
    bool isCancelled() const { return *m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

// Finds the lyrics of a track for the player model.
//
// Contract for implementations:
// - completion runs on the main thread, at most once, and never before load() has returned;
// - every failure (network, server, decoding) arrives as LyricsState::failed(): nothing throws;
// - once `cancelled` is set the model ignores the answer, so the loader may stop early and may
//   then skip the completion. It must not rely on the model still existing.
class LyricsLoader {
public:
    using Completion = std::function<void(LyricsState)>;

    virtual ~LyricsLoader() = default;
    virtual void load(const TrackInfo& track, CancelToken cancelled, Completion completion) = 0;
};
