#pragma once

#include "ClockSource.h"
#include "Instant.h"
#include "LyricsLoader.h"
#include "LyricsState.h"
#include "OverlaySettings.h"
#include "RomanizedLines.h"
#include "TrackInfo.h"

#include <QObject>
#include <QTimer>

#include <optional>

// The lyrics of the playing song: looked up once its details have settled, looked up again after
// a failure on the retry schedule or when the user corrected them, and romanized while the
// Romanization and Second Line settings ask for it. A result that comes for a song no longer
// playing is dropped. While the user syncs the song by hand, the lines as timed so far are shown
// in their place.
class TrackLyrics final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it.
    TrackLyrics(LyricsLoader& loader, const ClockSource& clock, const OverlaySettings& settings, QObject* parent = nullptr);

    // A new song (absent: none): the lookup of the one before stops, and the song is looked up at
    // once when its details are all in, else once they have settled.
    void follow(const std::optional<TrackInfo>& track);
    // A later step of the playing song's details (SongIdentity::sameSong): its lyrics stay, and a
    // lookup that waited for the details starts once they are in.
    void detailsChanged(const TrackInfo& track);
    // The user corrected the song's lyrics (another choice, a saved file): looks it up again,
    // showing the lyrics it has until the answer comes.
    void lookUpAgain();
    // Shows `lyrics` for the playing song from now on, as a lookup of it would find them (the
    // lyrics the user just saved as its chosen file); a lookup on its way is dropped.
    void show(LyricsState lyrics);
    // Retries a failed lookup once its time has come.
    void retryIfDue(Instant now);
    // While the user syncs the playing song by hand (Sync Lyrics…): `lines`, timed so far, are
    // what everything timed by the lyrics shows, while the song's own lyrics go on being looked up
    // beneath them; absent shows those again. A new song ends it, and so do lyrics shown with show().
    void showSyncing(std::optional<LyricLines> lines);

    // The lyrics shown: the lines being synced while there are, else the song's own.
    const LyricsState& lyrics() const { return m_syncing ? *m_syncing : m_lyrics; }
    bool syncing() const { return m_syncing.has_value(); }
    // The synced lines in Latin letters while Romanization is on: made once per song off the main
    // thread, so they arrive a moment after the lyrics (romanizedChanged).
    const RomanizedLines& romanized() const { return m_romanized; }
    int attempts() const { return m_attempts; }
    Instant nextRetry() const { return m_nextRetry; }

signals:
    void lyricsChanged();
    void romanizedChanged();

private:
    // The lookup on its way, the settle wait and the retries are forgotten.
    void dropLookup();
    void lookUpSettled();
    void load(const TrackInfo& track);
    void finish(const TrackInfo& track, const CancelToken& task, LyricsState result);
    void set(LyricsState lyrics) { update(std::move(lyrics), m_syncing); }
    // The song's own lyrics and the lines being synced, announced when what is shown changed.
    void update(LyricsState lyrics, std::optional<LyricsState> syncing);
    void romanizeIfShown();

    LyricsLoader& m_loader;
    const ClockSource& m_clock;
    const OverlaySettings& m_settings;
    std::optional<TrackInfo> m_track;
    LyricsState m_lyrics;
    std::optional<LyricsState> m_syncing;
    RomanizedLines m_romanized;
    QTimer m_settleTimer;
    std::optional<CancelToken> m_task;
    int m_attempts = 0;
    Instant m_nextRetry = distantFuture;
};
