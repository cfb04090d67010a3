/*
 * Sends a lyrics request to the song's chosen lyrics or to the automatic lookup, and an artwork
 * request to Artwork.
 */
#include "ServiceLoaders.h"

#include "Artwork.h"
#include "ChosenLyrics.h"
#include "LocalFirstLyrics.h"
#include "LyricsService.h"

LyricsServiceLoader::LyricsServiceLoader(LyricsService& service, LyricsFolders::Source folders, LyricsChoices* choices)
    : m_service(service)
    , m_folders(std::move(folders))
    , m_choices(choices)
{
}

void LyricsServiceLoader::load(const TrackInfo& track, CancelToken cancelled, Completion completion)
{
    // The token is checked when the answer arrives, not when the lookup starts, so a request
    // cancelled in between stays silent. Both captures are held by value because the answer can
    // come after load() has returned.
    auto answer = [cancelled, completion = std::move(completion)](const LyricsState& state) {
        if (!cancelled.isCancelled())
            completion(state);
    };
    if (const std::optional<LyricsChoice> chosen = m_choices ? m_choices->choice(track) : std::nullopt)
        chosenLyrics(m_service, m_folders(), *chosen, track, nullptr, std::move(answer));
    else
        localFirstLyrics(m_service, m_folders(), track, nullptr, std::move(answer));
}

void ArtworkDownloader::load(const QString& url, Completion completion)
{
    Artwork::load(url, std::move(completion));
}
