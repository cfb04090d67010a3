/*
 * Builds the player model's collaborators, owns them and hands them over as one bundle.
 */
#include "DefaultServices.h"

#include "LyricsFolders.h"
#include "LyricsService.h"
#include "PlayerBridgeFactory.h"

// Members are built in the order the header declares them: m_settings comes first because the
// folders and the bridge are made from it.
DefaultServices::DefaultServices(const std::optional<QString>& playerOverride)
    : m_lyricsFolders(LyricsFolders::configured(m_settings))
    , m_bridge(createPlayerBridge(followedPlayer(m_settings, playerOverride)))
    , m_lyrics(LyricsService::shared(), m_lyricsFolders, &m_lyricsChoices)
{
}

PlayerModel::Services DefaultServices::services(AudioCapture* audioCapture)
{
    return {.defaults = m_settings,
            .bridge = *m_bridge,
            .lyricsLoader = m_lyrics,
            .artworkLoader = m_artwork,
            .audioCapture = audioCapture,
            .wake = &m_wake,
            .songOffsets = &m_songOffsets};
}
