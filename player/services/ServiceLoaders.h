#pragma once

#include "ArtworkLoader.h"
#include "LyricsLoader.h"

class LyricsService;

// The model's lyrics come from the lyrics service. A cancelled request still finishes in the
// service (its answer is cached), but the model no longer hears of it.
class LyricsServiceLoader final : public LyricsLoader {
public:
    explicit LyricsServiceLoader(LyricsService& service);
    void load(const TrackInfo& track, CancelToken cancelled, Completion completion) override;

private:
    LyricsService& m_service;
};

// The model's artwork is downloaded (or read from a file URL) and processed off the main thread.
class ArtworkDownloader final : public ArtworkLoader {
public:
    void load(const QString& url, Completion completion) override;
};
