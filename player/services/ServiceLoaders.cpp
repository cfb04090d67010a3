#include "ServiceLoaders.h"

#include "Artwork.h"
#include "LyricsService.h"

LyricsServiceLoader::LyricsServiceLoader(LyricsService& service)
    : m_service(service)
{
}

void LyricsServiceLoader::load(const TrackInfo& track, CancelToken cancelled, Completion completion)
{
    m_service.lyrics(track, nullptr, [cancelled, completion = std::move(completion)](const LyricsState& state) {
        if (!cancelled.isCancelled())
            completion(state);
    });
}

void ArtworkDownloader::load(const QString& url, Completion completion)
{
    Artwork::load(url, std::move(completion));
}
