#include "ServiceLoaders.h"

#include "Artwork.h"
#include "LocalFirstLyrics.h"
#include "LyricsService.h"

LyricsServiceLoader::LyricsServiceLoader(LyricsService& service, QStringList folders)
    : m_service(service)
    , m_folders(std::move(folders))
{
}

void LyricsServiceLoader::load(const TrackInfo& track, CancelToken cancelled, Completion completion)
{
    localFirstLyrics(m_service, m_folders, track, nullptr, [cancelled, completion = std::move(completion)](const LyricsState& state) {
        if (!cancelled.isCancelled())
            completion(state);
    });
}

void ArtworkDownloader::load(const QString& url, Completion completion)
{
    Artwork::load(url, std::move(completion));
}
