#pragma once

#include "ArtworkLoader.h"
#include "LyricsLoader.h"

#include <QStringList>

class LyricsService;

// The model's lyrics come from the user's own lyrics files and tags (folders are the lyrics
// folders), then from the lyrics service (localFirstLyrics). A cancelled request still finishes
// in the service (its answer is cached), but the model no longer hears of it.
class LyricsServiceLoader final : public LyricsLoader {
public:
    LyricsServiceLoader(LyricsService& service, QStringList folders);
    void load(const TrackInfo& track, CancelToken cancelled, Completion completion) override;

private:
    LyricsService& m_service;
    QStringList m_folders;
};

// The model's artwork is downloaded (or read from a file URL) and processed off the main thread.
class ArtworkDownloader final : public ArtworkLoader {
public:
    void load(const QString& url, Completion completion) override;
};
