#pragma once

#include "OverlaySettings.h"
#include "SongOffsets.h"
#include "TrackInfo.h"

#include <QObject>

#include <optional>

// The one writer of the offsets the lyrics are shown with: the global one (the syncOffset
// setting) and the playing song's own, kept in SongOffsets by the song. The lyrics run at the
// player's position plus both.
class LyricsOffsets final : public QObject {
    Q_OBJECT

public:
    // How far one nudge moves each, in seconds.
    static constexpr double globalStep = 0.25;
    static constexpr double songStep = 0.1;

    // Without song offsets (absent) songs have none of their own. Both must outlive it.
    LyricsOffsets(OverlaySettings& settings, SongOffsets* songs, QObject* parent = nullptr);

    double global() const { return m_settings.syncOffset(); }
    double song() const { return m_song; }
    double effective() const { return global() + m_song; }

    // The playing song (absent: none); its own offset is read now. True when that moved it.
    bool follow(const std::optional<TrackInfo>& track);
    // Reads the song's offset again (it was changed outside, in a file); true when it moved.
    bool reread();
    // A song is playing that can keep an offset of its own.
    bool songAvailable() const;

    void setGlobal(double seconds) { m_settings.setSyncOffset(seconds); }
    void nudgeGlobal(double seconds) { setGlobal(global() + seconds); }
    void nudgeSong(double seconds) { setSong(m_song + seconds); }
    void resetSong() { setSong(0); }
    // The song's offset went into a file with its lyrics (saved as .lrc): it is 0 from now on,
    // with nothing said, as the file's lines carry it.
    void songOffsetSaved();
    // The same for a song that may not be playing (lines synced for it by hand, saved once it
    // had stopped).
    void songOffsetSaved(const TrackInfo& track);

signals:
    // The song's offset moved (another song, or the user).
    void songChanged();
    // The user moved the global or the song's offset: what is timed by the lyrics starts again,
    // and the panel says where they stand now.
    void changedByUser();
    // The songs' offsets could not be written, for `reason`: a change lasts only for this run.
    void songOffsetNotSaved(const QString& reason);

private:
    void setSong(double seconds);
    double stored() const;

    OverlaySettings& m_settings;
    SongOffsets* m_songs;
    std::optional<TrackInfo> m_track;
    double m_song = 0;
};
