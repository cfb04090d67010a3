#pragma once

#include "ArtworkBundle.h"
#include "ArtworkCache.h"
#include "ArtworkLoader.h"
#include "AudioBeat.h"
#include "AudioCapture.h"
#include "ClockSource.h"
#include "Instant.h"
#include "LyricsLoader.h"
#include "LyricStep.h"
#include "LyricsState.h"
#include "PlaybackClock.h"
#include "PlaybackState.h"
#include "PlayerBridge.h"
#include "PlayerCommand.h"
#include "PlayerSettings.h"
#include "PositionSteps.h"
#include "RomanizedLines.h"
#include "SeekTrust.h"
#include "SettingsStore.h"
#include "SongOffsets.h"
#include "SpotifySnapshot.h"
#include "StartPosition.h"
#include "TrackInfo.h"
#include "WakeNotifier.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The observable state behind the overlay. It samples the player at adaptive intervals, keeps an
// extrapolated playback clock that blends small corrections in, steps the lyrics exactly at their
// boundaries, loads lyrics and artwork for each track, and keeps the user's settings.
// It lives on the main thread; every completion it hands out holds it weakly.
class PlayerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaybackStates::PlaybackState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(int lyricStep READ lyricStep NOTIFY lyricStepChanged)
    Q_PROPERTY(bool needsPermission READ needsPermission NOTIFY needsPermissionChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged)
    Q_PROPERTY(bool hovering READ hovering WRITE setHovering NOTIFY hoveringChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(double songOffset READ songOffset NOTIFY songOffsetChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool karaoke READ karaoke WRITE setKaraoke NOTIFY karaokeChanged)
    Q_PROPERTY(bool beats READ beats WRITE setBeats NOTIFY beatsChanged)
    Q_PROPERTY(PlayerSettings::TextSize textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
    Q_PROPERTY(PlayerSettings::FloaterStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(PlayerSettings::RomanizationMode romanization READ romanization WRITE setRomanization NOTIFY romanizationChanged)

public:
    using Command = PlayerCommand::Command;

    // What the model works with. The references must outlive the model; an absent pointer means
    // "none": no audio capture, no beat levels, no wake notifications, the system clock.
    struct Services {
        SettingsStore& defaults;
        PlayerBridge& bridge;
        LyricsLoader& lyricsLoader;
        ArtworkLoader& artworkLoader;
        AudioCapture* audioCapture = nullptr;
        const AudioBeat* beat = nullptr; // the analyser the capture feeds
        WakeNotifier* wake = nullptr;
        const ClockSource* clock = nullptr;
        SongOffsets* songOffsets = nullptr; // absent: songs have no offsets of their own
    };

    static constexpr std::chrono::milliseconds tickInterval{200};
    // A query in flight for longer than this counts as lost and no longer blocks new ones.
    static constexpr double lostQueryAge = 5;
    // The audio capture is started or stopped at most this often.
    static constexpr double tapCheckInterval = 2;
    // Frames further apart than this are not compared for clock jumps.
    static constexpr double frameComparisonLimit = 0.25;
    // How long a notice stays.
    static constexpr std::chrono::milliseconds noticeLifetime{2500};

    explicit PlayerModel(Services services, QObject* parent = nullptr);

    // Samples once, starts the tick timer and follows the bridge's playback-changed, appear and
    // leave signals and the wake notifications. Call once.
    void start();

    // Samples the player now, unless a query younger than lostQueryAge is in flight.
    void poll();
    // Samples soon: after the query in flight when there is one, else now.
    void pollSoon();
    // Folds one sample into the model.
    void apply(const SpotifySnapshot& snapshot);
    // The player said it jumped to position: the clock moves there at once, and for a short
    // while that position wins over reads that contradict it (see SeekTrust).
    void seekedTo(double position);
    // The 0.2 s heartbeat: sampling, lyrics retries, the drawn-line watchdog, the capture check.
    void tick();

    // Extrapolated position at `at`, without the sync offset, run at the player's rate. Called on
    // every drawn frame.
    double rawPosition(Instant at) const
    {
        return m_state == PlaybackState::playing ? m_playbackClock.runningPosition(at) : m_playbackClock.anchorPosition;
    }
    // Where the lyrics are at `at`: the extrapolated position with the global and the song's offset.
    double lyricsPosition(Instant at) const { return rawPosition(at) + effectiveOffset(); }
    // Seconds left in the track at `at`, with the offset; 0 without a track.
    double remaining(Instant at) const;
    // Lyric views report each drawn frame, so the diagnostics can measure visible clock jumps.
    void noteFrame(Instant date);
    // The frame id that should be on screen now; noLine unless the lyrics are synced.
    int expectedLine() const;
    // Re-arms the step timer for the next lyric change.
    void scheduleLyricStep();
    // The watchdog: when the views' drawn line lags the expected one, makes them re-evaluate.
    void catchUpLyrics();

    // Publishes a new track (absent: none) and starts its lyrics and artwork: a track whose
    // details are all in is looked up at once, any other once they have settled.
    void trackChangedTo(const std::optional<TrackInfo>& track);
    // Publishes a later step of the playing song's details (SongIdentity::sameSong): its lyrics
    // and clock stay, a new cover replaces the old one.
    void trackDetailsChanged(const TrackInfo& track);
    void loadLyrics(const TrackInfo& track);
    // What the user corrects about the playing song changed outside the model (other lyrics
    // chosen, its offset saved into a file): reads its offset again and looks its lyrics up again,
    // showing the lyrics it has until the answer comes.
    void songCorrected();
    void retryLyricsIfDue(Instant now);
    // Keeps a cover by its SongIdentity::artworkKey.
    void remember(const ArtworkBundle& bundle, const QString& key);
    void touchArt(const QString& key);

    // Sends a transport command; the model samples again as soon as it has run.
    Q_INVOKABLE void command(PlayerCommand::Command command);
    // The close button's request; the app shell acts on closeRequested().
    Q_INVOKABLE void requestClose() { emit closeRequested(); }

    // Observable fields.
    PlaybackState state() const { return m_state; }
    const std::optional<TrackInfo>& track() const { return m_track; }
    const LyricsState& lyrics() const { return m_lyrics; }
    int clock() const { return m_clock; }
    int lyricStep() const { return m_lyricStep; }
    const std::optional<ArtworkBundle>& art() const { return m_art; }
    bool needsPermission() const { return m_needsPermission; }
    // What the status texts call the followed player (SpotifySnapshot::playerName).
    const QString& playerName() const { return m_playerName; }
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);

    // Settings, stored as soon as they change.
    double offset() const { return m_offset; }
    void setOffset(double seconds);
    bool karaoke() const { return m_karaoke; }
    void setKaraoke(bool on);
    bool beats() const { return m_beats; }
    void setBeats(bool on);
    TextSize textSize() const { return m_textSize; }
    void setTextSize(TextSize size);
    FloaterStyle style() const { return m_style; }
    void setStyle(FloaterStyle style);
    RomanizationMode romanization() const { return m_romanization; }
    void setRomanization(RomanizationMode romanization);

    // The synced lines in Latin letters, while romanization is on: made once per song off the
    // main thread, so they arrive a moment after the lyrics (romanizedChanged).
    const RomanizedLines& romanized() const { return m_romanized; }

    // The analyser's newest levels; silence without one.
    AudioBeat::Levels beatLevels() const { return m_beat ? m_beat->levels() : AudioBeat::Levels{}; }

    // The "player" setting the bridge follows (PlayerChoice::read's form: "" for automatic).
    QString player() const { return m_bridge.player(); }
    // Follows another player at once and stores the choice ("automatic", "any", a name).
    void setPlayer(const QString& choice);
    // The players to choose from (PlayerBridge::players).
    QList<AvailablePlayer> players() const { return m_bridge.players(); }

    // The playing song's own offset, added to the global one (kept in the SongOffsets service).
    double songOffset() const { return m_songOffset; }
    // A song is playing that can keep an offset of its own.
    bool songOffsetAvailable() const;
    void nudgeSongOffset(double seconds);
    void resetSongOffset();
    // The global offset and the song's.
    double effectiveOffset() const { return m_offset + m_songOffset; }

    // A short message for the panel (the new total offset after a nudge), cleared after
    // lifetime (noticeLifetime unless a longer text needs more to be read); empty when there is
    // none.
    const QString& notice() const { return m_notice; }
    void showNotice(const QString& text, std::chrono::milliseconds lifetime = noticeLifetime);

    // Whether the overlay is shown, set by the app shell.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // Written by the views.
    int drawnLine() const { return m_drawnLine; }
    void setDrawnLine(int id) { m_drawnLine = id; }
    Instant lastProbe() const { return m_lastProbe; }
    void setLastProbe(Instant at) { m_lastProbe = at; }

    // Diagnostics.
    QString lyricsSummary() const;
    int spotifyEvents() const { return m_spotifyEvents; }
    Instant lastFrame() const { return m_lastFrame; }
    Instant lastPollDone() const { return m_lastPollDone; }
    double lastPollMs() const { return m_lastPollMs; }
    double maxClockJump() const { return m_maxClockJump; }
    void resetMaxClockJump() { m_maxClockJump = 0; }

    // Inner state, read by tests and diagnostics.
    const PlaybackClock& playbackClock() const { return m_playbackClock; }
    const ArtworkCache& artCache() const { return m_artCache; }
    int lyricsAttempts() const { return m_lyricsAttempts; }
    Instant nextLyricsRetry() const { return m_nextLyricsRetry; }
    // The step timer's delay while it is armed.
    std::optional<std::chrono::milliseconds> stepTimerInterval() const;

signals:
    void stateChanged();
    void trackChanged();
    void lyricsChanged();
    void clockChanged();
    void lyricStepChanged();
    void artChanged();
    void needsPermissionChanged();
    void playerNameChanged();
    void hoveringChanged();
    void visibleChanged();
    void offsetChanged();
    void songOffsetChanged();
    void noticeChanged();
    void karaokeChanged();
    void beatsChanged();
    void textSizeChanged();
    void styleChanged();
    void romanizationChanged();
    void romanizedChanged();
    void closeRequested();

private:
    using Notification = void (PlayerModel::*)();

    // Holds back the change signals announced while it lives and sends each once at its end.
    class ChangeBatch {
    public:
        explicit ChangeBatch(PlayerModel& model);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        PlayerModel& m_model;
    };

    // Emits signal now, or at the end of the change batch that is open.
    void announce(Notification signal);

    Instant now() const { return m_clockSource->now(); }
    std::optional<QString> currentTrackID() const;
    std::optional<QString> currentArtworkKey() const;
    double trackDuration() const { return m_track ? m_track->duration : 0; }

    void finishPoll(const SpotifySnapshot& snapshot);
    void finishLyrics(const TrackInfo& track, const CancelToken& task, LyricsState result);
    void spotifyEvent();
    void setLyrics(LyricsState lyrics);
    void romanizeIfShown();
    void setArt(std::optional<ArtworkBundle> art);
    void showArtwork(const TrackInfo& track);
    void refreshSongOffset();
    // Starts the lookup of the settled track, or says there is nothing to look up.
    void lookUpSettledTrack();
    // The clock reading a sample gives, after the seek, the position steps and the claim of a
    // new track's first reading have had their say.
    double trustedPosition(const SpotifySnapshot& snapshot, bool trackChanged, bool fromAnotherTrack);
    void bumpLyricStep();
    void checkAudioCapture(Instant now);
    void stopAudioCapture();
    void setSongOffset(double seconds);
    void offsetsChanged();

    SettingsStore& m_defaults;
    PlayerBridge& m_bridge;
    LyricsLoader& m_lyricsLoader;
    ArtworkLoader& m_artworkLoader;
    AudioCapture* m_audioCapture;
    const AudioBeat* m_beat;
    WakeNotifier* m_wake;
    const ClockSource* m_clockSource;
    SongOffsets* m_songOffsets;

    PlaybackState m_state = PlaybackState::notRunning;
    int m_batchDepth = 0;
    QList<Notification> m_pendingNotifications;
    std::optional<TrackInfo> m_track;
    LyricsState m_lyrics;
    int m_clock = 0;
    int m_lyricStep = 0;
    std::optional<ArtworkBundle> m_art;
    bool m_needsPermission = false;
    QString m_playerName;
    bool m_hovering = false;
    double m_offset = 0;
    double m_songOffset = 0;
    QString m_notice;
    QTimer m_noticeTimer;
    bool m_karaoke = true;
    bool m_beats = true;
    TextSize m_textSize = TextSize::window;
    FloaterStyle m_style = FloaterStyle::album;
    RomanizationMode m_romanization = RomanizationMode::off;
    RomanizedLines m_romanized;

    PlaybackClock m_playbackClock;
    PositionSteps m_steps;
    std::optional<Seek> m_lastSeek;
    std::optional<PositionClaim> m_startClaim;
    QTimer m_settleTimer;
    QTimer m_timer;
    ArtworkCache m_artCache;
    bool m_visible = true;
    int m_spotifyEvents = 0;
    Instant m_lastTapCheck = distantPast;
    bool m_polling = false;
    bool m_pollAgain = false;
    Instant m_pollStarted = distantPast;
    Instant m_lastFrame = distantPast;
    Instant m_lastPollDone = distantPast;
    double m_lastPollMs = 0;
    std::optional<double> m_lastFramePos;
    double m_maxClockJump = 0;
    int m_drawnLine = noLine;
    Instant m_lastProbe = distantPast;
    QTimer m_stepTimer;
    std::optional<CancelToken> m_lyricsTask;
    int m_lyricsAttempts = 0;
    Instant m_nextLyricsRetry = distantFuture;
};
