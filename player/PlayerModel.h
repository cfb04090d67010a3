#pragma once

#include "ArtworkLoader.h"
#include "AudioBeat.h"
#include "AudioCapture.h"
#include "CaptureGate.h"
#include "ClockJumps.h"
#include "ClockSource.h"
#include "Instant.h"
#include "LineStepper.h"
#include "LyricsLoader.h"
#include "LyricsOffsets.h"
#include "LyricsState.h"
#include "OverlaySettings.h"
#include "PanelNotice.h"
#include "PlaybackState.h"
#include "PlayerBridge.h"
#include "PlayerCommand.h"
#include "PlayerSample.h"
#include "PlayerSampler.h"
#include "SongOffsets.h"
#include "SyncedClock.h"
#include "TrackArtwork.h"
#include "TrackInfo.h"
#include "TrackLyrics.h"
#include "WakeNotifier.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

// The playing song as the overlay shows it: what the player plays and where, with its lyrics, its
// cover and the offsets they are shown with. It folds each sample of the player into one change
// and hands the jobs to its parts: sampling the player (PlayerSampler), the synced clock
// (SyncedClock), the offsets (LyricsOffsets), the lyric steps (LineStepper), the song's lyrics
// (TrackLyrics) and cover (TrackArtwork), the audio capture (CaptureGate) and the panel's notices
// (PanelNotice). It lives on the main thread; every completion it hands out holds it weakly.
class PlayerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaybackStates::PlaybackState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(int lyricStep READ lyricStep NOTIFY lyricStepChanged)
    Q_PROPERTY(bool needsPermission READ needsPermission NOTIFY needsPermissionChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged)
    Q_PROPERTY(bool hovering READ hovering WRITE setHovering NOTIFY hoveringChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool canSeek READ canSeek NOTIFY canSeekChanged)

public:
    using Command = PlayerCommand::Command;

    // What the model works with. The references must outlive the model; an absent pointer means
    // "none": no covers, no audio capture, no beat levels, no wake notifications, no songs'
    // own offsets, the system clock.
    struct Services {
        OverlaySettings& settings;
        PlayerBridge& bridge;
        LyricsLoader& lyricsLoader;
        ArtworkLoader* artworkLoader = nullptr;
        AudioCapture* audioCapture = nullptr;
        const AudioBeat* beat = nullptr; // the analyser the capture feeds
        WakeNotifier* wake = nullptr;
        const ClockSource* clock = nullptr;
        SongOffsets* songOffsets = nullptr;
    };

    static constexpr std::chrono::milliseconds tickInterval{200};

    explicit PlayerModel(Services services, QObject* parent = nullptr);
    ~PlayerModel() override;

    // Samples once, starts the tick timer and follows the player's signals. Call once.
    void start();
    // Folds one sample of the player into the model, as one change.
    void apply(const PlayerSample& sample);
    // The player said it jumped to position: the clock moves there at once.
    void seekedTo(double position);
    // The 0.2 s heartbeat: sampling, lyrics retries, the drawn-line watchdog, the capture check.
    void tick();

    // Extrapolated position at `at`, without the offsets, run at the player's rate. Called on
    // every drawn frame.
    double rawPosition(Instant at) const { return m_clock.position(at); }
    // Where the lyrics are at `at`: the extrapolated position with the global and the song's offset.
    double lyricsPosition(Instant at) const { return rawPosition(at) + m_offsets.effective(); }
    // Seconds left in the track at `at`, with the offsets; 0 without a track.
    double remaining(Instant at) const;
    // The frame id that should be on screen now; noLine unless the lyrics are synced.
    int expectedLine() const;
    // Lyric views report each frame they draw: its instant, for the clock jumps the diagnostics
    // measure, and the line it shows, for the watchdog.
    void noteFrame(Instant date);
    void setDrawnLine(int id) { m_stepper.setDrawnLine(id); }

    // Sends a transport command; the model samples again as soon as it has run.
    Q_INVOKABLE void command(PlayerCommand::Command command) { m_sampler.command(command); }
    // Moves the playing track to `position` seconds of the player's own (rawPosition's) time.
    void seek(double position) { m_sampler.seek(position); }
    // Whether the followed player takes seeks, as its last sample said.
    bool canSeek() const { return m_canSeek; }
    // The close button's request; the app shell acts on closeRequested().
    Q_INVOKABLE void requestClose() { emit closeRequested(); }

    // The user corrected the playing song outside the model (other lyrics chosen, its offset
    // saved into a file): reads its offset again and looks its lyrics up again, showing the
    // lyrics it has until the answer comes.
    void songCorrected();
    // The lyrics on screen were saved into a file that is now the song's chosen lyrics, with the
    // song's own offset in it: shows the file's lines (`asSaved`, as reading the file gives them)
    // and takes the song's offset back to 0 in one change, so nothing moves on screen.
    void lyricsSaved(LyricsState asSaved);
    // While the user syncs the playing song by hand, the lines as timed so far show in its lyrics'
    // place (TrackLyrics::showSyncing); absent shows its own again.
    void showSyncing(std::optional<LyricLines> lines) { m_lyrics.showSyncing(std::move(lines)); }

    // Observable fields.
    PlaybackState state() const { return m_state; }
    const std::optional<TrackInfo>& track() const { return m_track; }
    const LyricsState& lyrics() const { return m_lyrics.lyrics(); }
    const RomanizedLines& romanized() const { return m_lyrics.romanized(); }
    const std::optional<ArtworkBundle>& art() const;
    int clock() const { return m_clockGeneration; }
    int lyricStep() const { return m_stepper.step(); }
    bool needsPermission() const { return m_needsPermission; }
    // What the status texts call the followed player (PlayerSample::playerName).
    const QString& playerName() const { return m_playerName; }
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    // Whether the overlay is shown, set by the app shell.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    const QString& notice() const { return m_notice.text(); }
    void showNotice(const QString& text, std::chrono::milliseconds lifetime = PanelNotice::lifetime) { m_notice.show(text, lifetime); }

    // The analyser's newest levels; silence without one.
    AudioBeat::Levels beatLevels() const { return m_beat ? m_beat->levels() : AudioBeat::Levels{}; }
    // The players to choose from (PlayerBridge::players) and the one the bridge follows.
    QList<AvailablePlayer> players() const { return m_bridge.players(); }
    QString followedName() const { return m_bridge.followedName(); }

    // The parts, for what drives them (the menu's offsets) and for tests.
    OverlaySettings& settings() { return m_settings; }
    LyricsOffsets& offsets() { return m_offsets; }
    const LyricsOffsets& offsets() const { return m_offsets; }
    const PlayerSampler& sampler() const { return m_sampler; }
    PlayerSampler& sampler() { return m_sampler; }
    const SyncedClock& syncedClock() const { return m_clock; }
    const LineStepper& stepper() const { return m_stepper; }
    LineStepper& stepper() { return m_stepper; }
    const TrackLyrics& trackLyrics() const { return m_lyrics; }
    // Absent without an artwork loader.
    const TrackArtwork* artwork() const { return m_artwork.get(); }
    const ClockJumps& clockJumps() const { return m_jumps; }
    ClockJumps& clockJumps() { return m_jumps; }

    // Diagnostics.
    QString lyricsSummary() const;
    Instant lastProbe() const { return m_lastProbe; }
    void setLastProbe(Instant at) { m_lastProbe = at; }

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
    void songOffsetChanged();
    void noticeChanged();
    void romanizedChanged();
    void canSeekChanged();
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
    double trackDuration() const { return m_track ? m_track->duration : 0; }
    std::optional<double> delayToNextLine() const;
    void trackChangedTo(const std::optional<TrackInfo>& track);
    void trackDetailsChanged(const TrackInfo& track);
    // The views restart their timing and the step timer moves to the new boundary.
    void clockMoved();

    OverlaySettings& m_settings;
    PlayerBridge& m_bridge;
    const AudioBeat* m_beat;
    const ClockSource* m_clockSource;

    int m_batchDepth = 0;
    QList<Notification> m_pendingNotifications;
    PlaybackState m_state = PlaybackState::notRunning;
    std::optional<TrackInfo> m_track;
    bool m_needsPermission = false;
    bool m_canSeek = true;
    QString m_playerName;
    bool m_hovering = false;
    bool m_visible = true;
    int m_clockGeneration = 0;
    Instant m_lastProbe = distantPast;

    PlayerSampler m_sampler;
    SyncedClock m_clock;
    LyricsOffsets m_offsets;
    LineStepper m_stepper;
    TrackLyrics m_lyrics;
    std::unique_ptr<TrackArtwork> m_artwork;
    CaptureGate m_capture;
    PanelNotice m_notice;
    ClockJumps m_jumps;
    QTimer m_timer;
};
