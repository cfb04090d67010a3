#pragma once

#include "AudioFile.h"
#include "MonoDecode.h"
#include "PulsePlayback.h"
#include "SignalNotifier.h"

#include <AudioBeat.h>
#include <PlayerBridge.h>
#include <TrackInfo.h>

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>

#include <memory>
#include <optional>

// Plays a local audio file in place of the music player, loops it for ever, answers the model as
// its player bridge and feeds its samples to the beat analyser in step with what is heard.
//
// Playback goes to the sound server as a stream of our own; with no server the song advances by
// the clock alone, silently, so the overlay still sings along. SIGUSR1 toggles playback; the
// model's polling sees it, as the player announces no changes. Every member runs on the main
// thread; the stream's completion hops there, and a generation number makes completions of
// stopped or replaced segments count for nothing.
class DemoPlayer final : public PlayerBridge {
    Q_OBJECT

public:
    struct Options {
        double start = 0;              // seconds; kept within the file
        double delay = 0;              // seconds before playback starts
        bool paused = false;           // wait for a play command instead
        std::optional<double> latency; // seconds; absent = what the server reports
    };

    // The player of the file at path, or null when it cannot be opened (the reason is logged).
    static std::unique_ptr<DemoPlayer> create(const QString& path, const Options& options, AudioBeat& beat);
    ~DemoPlayer() override;

    // The bridge: a sample of the player as it is when asked, and the transport commands.
    void poll(const std::optional<QString>& knownID, SampleCompletion completion) override;
    void run(PlayerCommand::Command command, Completion completion) override;
    void seek(double position, Completion completion) override;
    bool isRunning() const override { return true; }

    bool isPlaying() const { return m_playing; }
    double position() const; // seconds
    // The track it plays: by default named after the file, only its length known.
    TrackInfo track() const { return m_track; }
    void setTrack(const TrackInfo& track) { m_track = track; }
    void playPause();
    // Plays on from `seconds` when playing; otherwise `seconds` becomes the paused position.
    void seek(double seconds);

    // (Re)starts playback at seconds.
    void play(double from);
    // Seconds subtracted from what the output has played: settled on first use, then fixed.
    double latency() const;
    // Hands the analyser the decoded samples up to the position; 120 times a second while playing.
    void feedBeat();
    // Stops and releases the sound server's stream; from then on the song is silent.
    void shutdown();

    // Whether a sound server plays the song (false: the clock alone moves it).
    bool audible() const { return m_playback != nullptr; }
    // Whether the decoded copy for the analyser is there.
    bool decoded() const { return !m_mono.samples.empty(); }

private:
    DemoPlayer(const QString& path, std::unique_ptr<AudioFile> file, const Options& options, AudioBeat& beat);
    void segmentFinished(int generation);
    void playSilently(int generation);

    std::unique_ptr<AudioFile> m_file;
    TrackInfo m_track;
    AudioBeat& m_beat;
    std::unique_ptr<PulsePlayback> m_playback; // absent: silent, by the clock
    double m_rate;
    std::int64_t m_segmentStart = 0;
    double m_pausedAt = 0;
    bool m_playing = false;
    int m_generation = 0;
    std::optional<double> m_latencySetting;
    mutable std::optional<double> m_latency;
    QElapsedTimer m_segmentClock;  // silent playback: time since the segment started
    QTimer m_segmentEnd;           // silent playback: the end of the segment
    int m_silentGeneration = 0;    // the generation m_segmentEnd ends
    SignalNotifier m_toggleSignal;
    MonoAudio m_mono;
    std::int64_t m_fedUpTo = 0;
    QTimer m_beatTimer;
    QFutureWatcher<MonoAudio> m_decode;
};
