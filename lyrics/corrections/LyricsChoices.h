#pragma once

#include "SongTable.h"
#include "TrackInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Lyrics the user chose for a song over the automatic lookup.
struct LyricsChoice {
    enum class Kind {
        record, // a record of the lyrics web service, by its id
        file,   // a local .lrc file
        none,   // no lyrics at all: the song's only lyrics are wrong
    };

    Kind kind = Kind::none;
    qint64 recordId = 0; // for record
    QByteArray path;     // for file, as the file system names it

    static LyricsChoice record(qint64 id) { return {Kind::record, id, {}}; }
    static LyricsChoice file(QByteArray path) { return {Kind::file, 0, std::move(path)}; }
    static LyricsChoice noLyrics() { return {}; }

    bool operator==(const LyricsChoice&) const = default;
};

// The lyrics chosen for each song, kept in choices.json of the user's data folder (see
// SongTable) by the song's TrackKey. A song without a choice is looked up automatically.
class LyricsChoices {
public:
    // ~/.local/share/Tunewisp/choices.json; empty when there is no data folder.
    static QString defaultPath();

    // An empty path keeps the choices for this run only.
    explicit LyricsChoices(const QString& path = defaultPath());

    // The track's choice; absent when it has none (or one this program cannot read).
    std::optional<LyricsChoice> choice(const TrackInfo& track);
    // Keeps choice for the track; nothing for a track without a TrackKey.
    void choose(const TrackInfo& track, const LyricsChoice& choice);
    // Back to the automatic lookup.
    void forget(const TrackInfo& track);

    void waitForWrites() { m_table.waitForWrites(); }
    // Says when a change could not be written.
    const SongTable& table() const { return m_table; }

private:
    SongTable m_table;
};
