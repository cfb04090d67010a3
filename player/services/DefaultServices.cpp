/*
 * Creates the model's collaborators and hands them out by reference or pointer, so a Services
 * value must not be used after this object is gone.
 */
#include "DefaultServices.h"

#include "LyricsService.h"
#include "PlayerBridgeFactory.h"

DefaultServices::DefaultServices(OverlaySettings& settings, const std::optional<QString>& playerOverride)
    : m_settings(settings)
    , m_bridge(createPlayerBridge(followedPlayer(settings, playerOverride)))
    , m_lyrics(LyricsService::shared(), LyricsFolders::following(settings), &m_lyricsChoices)
{
}

PlayerModel::Services DefaultServices::services()
{
    return {.settings = m_settings,
            .bridge = *m_bridge,
            .lyricsLoader = m_lyrics,
            .wake = &m_wake,
            .songOffsets = &m_songOffsets};
}

PlayerModel::Services DefaultServices::overlayServices(AudioCapture& audioCapture)
{
    // Building on services() gives the overlay the same bridge, lyrics loader and offsets as the
    // tools.
    PlayerModel::Services services = this->services();
    services.artworkLoader = &m_artwork;
    services.audioCapture = &audioCapture;
    return services;
}
