#pragma once

#include "SongTable.h"
#include "TrackInfo.h"

#include <QString>

// Each song's own sync offset, added to the global one, kept in offsets.json of the user's data
// folder (see SongTable) by the song's TrackKey. Seconds, positive shows the lyrics earlier.
class SongOffsets {
public:
    // ~/.local/share/Tunewisp/offsets.json; empty when there is no data folder.
    static QString defaultPath();

    // An empty path keeps the offsets for this run only.
    explicit SongOffsets(const QString& path = defaultPath());

    // Whether the track can have an offset of its own: it has a TrackKey.
    static bool holds(const TrackInfo& track);
    // The track's offset; 0 when it has none (or an unreadable one).
    double offset(const TrackInfo& track);
    // Stores the track's offset, kept to whole milliseconds; 0 forgets the song.
    void setOffset(const TrackInfo& track, double seconds);

    void waitForWrites() { m_table.waitForWrites(); }
    // Says when a change could not be written.
    const SongTable& table() const { return m_table; }

private:
    SongTable m_table;
};
