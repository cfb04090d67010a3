#pragma once

#include "DemoPlayer.h"
#include "DemoSettings.h"
#include "DemoSong.h"

#include "LyricsChoices.h"
#include "LyricsService.h"
#include "PlayerModel.h"


#include <memory>
#include <optional>

// Demo mode's collaborators of the player model, built beside the default ones: the demo player
// answers in place of the music player's bridge and the demo song in place of the lyrics lookups.
// The settings, artwork and beat levels stay the default ones; nothing is captured and no wake
// is followed, as no real player plays. What the user corrects in the demo (lyrics chosen or
// saved) stays in the demo: its own choices, kept for the run, and a lyrics folder of its own (~/.cache/Tunewisp/demo/lyrics), and a lyrics service that is never reached. Keep it alive as long as the model.
class DemoServices {
public:
    // Demo mode as TUNEWISP_DEMO_AUDIO asks for it: absent without that variable or when its file
    // cannot be played (the reason is logged). The player feeds `beat`.
    static std::unique_ptr<DemoServices> create(const DemoSettings& settings, AudioBeat& beat);

    // The model's services: these in place of the bridge and, with a song, of the lyrics loader.
    PlayerModel::Services services(const PlayerModel::Services& defaults);

    DemoPlayer& player() { return *m_player; }

    // What the lyrics corrections work with in the demo.
    LyricsService& lyricsService() { return m_lyricsService; }
    LyricsChoices& lyricsChoices() { return m_lyricsChoices; }
    static QStringList lyricsFolders();

private:
    DemoServices(std::unique_ptr<DemoPlayer> player, std::optional<DemoSong> song);

    std::unique_ptr<DemoPlayer> m_player;
    std::optional<DemoSong> m_song;
    LyricsChoices m_lyricsChoices{QString()};
    // A closed port of this machine: a search says at once that the service cannot be reached.
    LyricsService m_lyricsService{QUrl(QStringLiteral("http://127.0.0.1:0")), QString()};
};
