#pragma once

#include "ArtworkLoader.h"
#include "LyricsChoices.h"
#include "LyricsFolders.h"
#include "LyricsLoader.h"

#include <QStringList>

class LyricsService;

// The model's lyrics are those the user chose for the song (chosenLyrics, when choices has one),
// else the user's own lyrics files and tags (folders gives the lyrics folders at each lookup), then the lyrics
// service (localFirstLyrics). A cancelled request still finishes in the service (its answer is
// cached), but the model no longer hears of it.
class LyricsServiceLoader final : public LyricsLoader {
public:
    // Without choices every song is looked up automatically.
    LyricsServiceLoader(LyricsService& service, LyricsFolders::Source folders, LyricsChoices* choices = nullptr);
    void load(const TrackInfo& track, CancelToken cancelled, Completion completion) override;

private:
    LyricsService& m_service;
    LyricsFolders::Source m_folders;
    LyricsChoices* m_choices;
};

// The model's artwork is downloaded (or read from a file URL) and processed off the main thread.
class ArtworkDownloader final : public ArtworkLoader {
public:
    void load(const QString& url, Completion completion) override;
};
