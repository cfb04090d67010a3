#pragma once

#include "LogindWakeObserver.h"
#include "LyricsChoices.h"
#include "PlayerModel.h"
#include "ServiceLoaders.h"
#include "SettingsStore.h"
#include "SongOffsets.h"

#include <memory>
#include <optional>

// The real collaborators of the player model: the user's settings, the bridge to the player
// named by the "player" setting (or by playerOverride), the lyrics service with the lyrics the
// user chose, artwork downloads, the songs' own offsets and the system's wake notifications.
// Keep it alive as long as the model.
class DefaultServices {
public:
    explicit DefaultServices(const std::optional<QString>& playerOverride = std::nullopt);

    // The model's services; audio capture is the caller's (the overlay has one, tools do not).
    PlayerModel::Services services(AudioCapture* audioCapture = nullptr);

    // What LyricsCorrections works with besides the model and LyricsService::shared().
    LyricsChoices& lyricsChoices() { return m_lyricsChoices; }
    SongOffsets& songOffsets() { return m_songOffsets; }
    const QStringList& lyricsFolders() const { return m_lyricsFolders; }

private:
    QSettingsStore m_settings;
    // Before the loader that reads them.
    LyricsChoices m_lyricsChoices;
    QStringList m_lyricsFolders;
    std::unique_ptr<PlayerBridge> m_bridge;
    LyricsServiceLoader m_lyrics;
    ArtworkDownloader m_artwork;
    SongOffsets m_songOffsets;
    LogindWakeObserver m_wake;
};
