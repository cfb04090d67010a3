/*
 * Builds the demo player and, if asked for, the demo song, and puts them into the model's services
 * while the rest pass through from the defaults. Without a player there is no demo at all; a song
 * that fails to load leaves the player its own track and the model the default lyrics loader.
 */
#include "DemoServices.h"

#include <QStandardPaths>

std::unique_ptr<DemoServices> DemoServices::create(const DemoSettings& settings, AudioBeat& beat)
{
    if (!settings.audio)
        return nullptr;
    // The options are filled by position: start and delay are both doubles, so swapping them would
    // still compile.
    std::unique_ptr<DemoPlayer> player
        = DemoPlayer::create(*settings.audio, {settings.start, settings.delay, settings.paused, settings.latency}, beat);
    if (!player)
        return nullptr;
    std::optional<DemoSong> song = settings.song ? DemoSong::load(*settings.song, settings.art) : std::nullopt;
    if (song)
        player->setTrack(song->applied(player->track()));
    return std::unique_ptr<DemoServices>(new DemoServices(std::move(player), std::move(song)));
}

DemoServices::DemoServices(std::unique_ptr<DemoPlayer> player, std::optional<DemoSong> song)
    : m_player(std::move(player))
    , m_song(std::move(song))
{
}

PlayerModel::Services DemoServices::services(const PlayerModel::Services& defaults)
{
    return {.settings = defaults.settings,
            .bridge = *m_player,
            .lyricsLoader = m_song ? static_cast<LyricsLoader&>(*m_song) : defaults.lyricsLoader,
            .artworkLoader = defaults.artworkLoader,
            .beat = defaults.beat,
            .clock = defaults.clock};
}

QStringList DemoServices::lyricsFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Tunewisp/demo/lyrics")};
}
