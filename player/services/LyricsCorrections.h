#pragma once

#include "LrcSave.h"
#include "LyricsCandidates.h"
#include "LyricsChoices.h"
#include "LyricsFolders.h"
#include "PlayerModel.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class LyricsService;

// What the user corrects about the playing song's lyrics, for the chooser window and the save
// dialog: the candidates to choose from, the choice kept for the song (LyricsChoices), and
// saving the lyrics on screen as an .lrc file. Everything acts on the model's current track; with
// no track there is nothing to find, choose or save. Keep the collaborators alive as long as it.
class LyricsCorrections {
public:
    // folders: the lyrics folders as they are at each call.
    LyricsCorrections(PlayerModel& model, LyricsService& service, LyricsChoices& choices, LyricsFolders::Source folders);

    // Whether lyrics can be chosen for the playing song: a track that can be told apart from
    // others (TrackKey: it has a title).
    bool canChoose() const;
    // The chooser's first query, "Artist Title"; empty without a track.
    QString defaultQuery() const;
    // The candidates for query as they come (LyricsCandidates::find); nothing without a track.
    // Call the returned function to drop the search (a new query, the window closed).
    AbortLookup find(const QString& query, QObject* context, std::function<void(const LyricsCandidates::Answer&)> done) const;

    // The lyrics chosen for the playing song; absent when it is looked up automatically.
    std::optional<LyricsChoice> chosen() const;
    // Keeps candidate as the song's lyrics and shows them.
    void use(const LyricsCandidate& candidate);
    // Shows no lyrics for the song from now on (its only lyrics are wrong).
    void noLyrics();
    // Back to the automatic lookup for the song.
    void automatic();

    // Whether there are lyrics on screen to save: synced lines of a track.
    bool canSave() const;
    // Where saving suggests (LrcSave::defaultPath); absent without a track or a place.
    std::optional<QByteArray> defaultSavePath() const;
    // Writes the lyrics on screen to path as LRC (LrcWriter::text: the track's title, artist,
    // album and length, the song's own offset as the [offset:] tag, the lines as they are). An
    // existing file is replaced only with replace. Once saved, the file is the song's chosen
    // lyrics and carries its offset, so the song's own offset goes back to 0: what is shown does
    // not move, and the next lookup reads the file with it.
    LrcSave::Outcome save(const QByteArray& path, bool replace);

private:
    void choose(const std::optional<LyricsChoice>& choice);

    PlayerModel& m_model;
    LyricsService& m_service;
    LyricsChoices& m_choices;
    LyricsFolders::Source m_folders;
};
