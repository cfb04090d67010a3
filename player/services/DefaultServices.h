#pragma once

#include "LogindWakeObserver.h"
#include "LyricsChoices.h"
#include "LyricsFolders.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "ServiceLoaders.h"
#include "SongOffsets.h"

#include <memory>
#include <optional>

// The real collaborators of the player model: the bridge to the player named by the "player"
// setting (or by playerOverride), the lyrics service with the lyrics the user chose, the songs'
// own offsets, the system's wake notifications and, for the overlay, artwork downloads. Keep it
// alive as long as the model.
class DefaultServices {
public:
    // The settings must outlive it.
    explicit DefaultServices(OverlaySettings& settings, const std::optional<QString>& playerOverride = std::nullopt);

    // What a tool that follows the player needs: no covers, no audio capture.
    PlayerModel::Services services();
    // What the overlay needs besides: the covers, and its audio capture.
    PlayerModel::Services overlayServices(AudioCapture& audioCapture);

    // What LyricsCorrections works with besides the model and LyricsService::shared(); the
    // folders follow the setting.
    LyricsChoices& lyricsChoices() { return m_lyricsChoices; }
    SongOffsets& songOffsets() { return m_songOffsets; }
    LyricsFolders::Source lyricsFolders() const { return LyricsFolders::following(m_settings); }
    PlayerBridge& bridge() { return *m_bridge; }

private:
    OverlaySettings& m_settings;
    // Before the loader that reads them.
    LyricsChoices m_lyricsChoices;
    std::unique_ptr<PlayerBridge> m_bridge;
    LyricsServiceLoader m_lyrics;
    ArtworkDownloader m_artwork;
    SongOffsets m_songOffsets;
    LogindWakeObserver m_wake;
};
