#pragma once

#include "LrcSave.h"
#include "LyricsCandidates.h"
#include "LyricsChoices.h"
#include "LyricsFolders.h"
#include "PlayerModel.h"
#include "TapSync.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class LyricsService;

// What the user corrects about the playing song's lyrics, for the chooser window, the save dialog
// and the sync window: the candidates to choose from, the choice kept for the song
// (LyricsChoices), saving the lyrics on screen as an .lrc file, and the lines to sync by hand and
// saving them. Everything acts on the model's current track, but for saving lines synced for a
// song that has stopped playing; with no track there is nothing to find, choose, sync or save.
// Keep the collaborators alive as long as it.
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

    // Whether the playing song has lines to sync by hand: synced lyrics to time again, a text file
    // of its own (LocalText), or plain lyrics.
    bool canSync() const;
    // Its lines to sync, from the first of those it has; absent when it has none.
    std::optional<TapSync> syncSheet() const;
    // Where saving the lines synced for `track` suggests (LrcSave::defaultPath).
    std::optional<QByteArray> defaultSavePath(const TrackInfo& track) const;
    // Writes `lines`, synced by hand for `track` (playing or not) with its own offset `songOffset`
    // in them, to path as save() does, and makes the file `track`'s chosen lyrics; its own offset
    // goes back to 0. When `track` plays, the panel shows the file's lines at once.
    LrcSave::Outcome saveSynced(const TrackInfo& track, const LyricLines& lines, double songOffset, const QByteArray& path, bool replace);

private:
    void choose(const std::optional<LyricsChoice>& choice);
    // Writes `lines` of `track` as LRC with `songOffset` as its [offset:] tag, keeps the file as the
    // song's chosen lyrics, and answers the lines the next lookup reads from it.
    LrcSave::Outcome write(const TrackInfo& track, const LyricLines& lines, double songOffset, const QByteArray& path, bool replace,
                           LyricsState& asSaved);

    PlayerModel& m_model;
    LyricsService& m_service;
    LyricsChoices& m_choices;
    LyricsFolders::Source m_folders;
};
