#pragma once

#include "LogindWakeObserver.h"
#include "PlayerModel.h"
#include "ServiceLoaders.h"
#include "SettingsStore.h"
#include "SongOffsets.h"

#include <memory>
#include <optional>

// The real collaborators of the player model: the user's settings, the bridge to the player
// named by the "player" setting (or by playerOverride), the lyrics service, artwork downloads,
// the songs' own offsets and the system's wake notifications. Keep it alive as long as the model.
class DefaultServices {
public:
    explicit DefaultServices(const std::optional<QString>& playerOverride = std::nullopt);

    // The model's services; audio capture is the caller's (the overlay has one, tools do not).
    PlayerModel::Services services(AudioCapture* audioCapture = nullptr);

private:
    QSettingsStore m_settings;
    std::unique_ptr<PlayerBridge> m_bridge;
    LyricsServiceLoader m_lyrics;
    ArtworkDownloader m_artwork;
    SongOffsets m_songOffsets;
    LogindWakeObserver m_wake;
};
