/*
 * The fakes write down what they are asked and keep each completion until the test calls answer()
 * or runs the stored completion itself, so a test decides when and in which order results arrive.
 * Nothing here completes on its own, and time moves only when the clock is told to. Answering
 * takes the request out of its list before its completion runs, as the completion may well ask
 * again. There must be a request waiting, since the lists are not checked for being empty.
 */
#pragma once

// Hand-driven stand-ins for the player model's collaborators.

#include "ArtworkLoader.h"
#include "AudioCapture.h"
#include "ClockSource.h"
#include "LyricsLoader.h"
#include "PlayerBridge.h"

#include <deque>
#include <vector>

// Starts at a fixed instant, so runs are repeatable. Tests may also read or set the public field
// directly.
class ManualClock final : public ClockSource {
public:
    Instant now() const override { return at; }
    void advance(double seconds) { at += Seconds{seconds}; }

    Instant at{Seconds{1'700'000'000}};
};

// Queries and commands wait until the test answers them.
class FakeBridge final : public PlayerBridge {
public:
    struct Query {
        std::optional<QString> knownID;
        SampleCompletion completion;
    };

    void poll(const std::optional<QString>& knownID, SampleCompletion completion) override
    {
        ++polls;
        queries.push_back({knownID, std::move(completion)});
    }
    void run(PlayerCommand::Command command, Completion completion) override
    {
        commands.push_back(command);
        // Shared with seek(), so an index here is not an index into commands: after run, seek,
        // run, the second command's completion is at 2 while the command is at 1.
        commandCompletions.push_back(std::move(completion));
    }
    void seek(double position, Completion completion) override
    {
        seeks.push_back(position);
        commandCompletions.push_back(std::move(completion));
    }
    bool isRunning() const override { return true; }
    void follow(const QString& player) override { followed.push_back(player); }
    // The last player followed, or an empty string before the first call.
    QString player() const override { return followed.empty() ? QString() : followed.back(); }
    QList<AvailablePlayer> players() const override { return available; }

    // Completes the oldest query in flight.
    void answer(const PlayerSample& snapshot)
    {
        Query query = std::move(queries.front());
        queries.pop_front();
        query.completion(snapshot);
    }

    // Waiting completions are dropped without being called. The followed players and the available
    // ones are kept.
    void reset()
    {
        polls = 0;
        queries.clear();
        commands.clear();
        seeks.clear();
        commandCompletions.clear();
    }

    int polls = 0;
    std::deque<Query> queries;
    std::vector<PlayerCommand::Command> commands;
    std::vector<double> seeks;
    std::vector<Completion> commandCompletions; // of the commands and the seeks, in order
    std::vector<QString> followed; // every player it was told to follow, in order
    QList<AvailablePlayer> available;
};

class FakeLyricsLoader final : public LyricsLoader {
public:
    struct Request {
        TrackInfo track;
        CancelToken cancelled;
        Completion completion;
    };

    // The token is only stored; a cancelled request stays in the list and can still be answered,
    // as a late result would be.
    void load(const TrackInfo& track, CancelToken cancelled, Completion completion) override
    {
        requests.push_back({track, cancelled, std::move(completion)});
    }

    // Answers the most recent request.
    void answer(LyricsState state)
    {
        // Taken from the back, unlike the other fakes: requests that a newer one has overtaken
        // keep waiting, and a second answer() goes to the one before.
        Request request = std::move(requests.back());
        requests.pop_back();
        request.completion(std::move(state));
    }

    std::vector<Request> requests;
};

class FakeArtworkLoader final : public ArtworkLoader {
public:
    struct Request {
        QString url;
        Completion completion;
    };

    void load(const QString& url, Completion completion) override { requests.push_back({url, std::move(completion)}); }

    // Oldest request first, so artwork arrives in the order it was asked for.
    void answer(std::optional<ArtworkBundle> bundle)
    {
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.completion(std::move(bundle));
    }

    std::vector<Request> requests;
};

class FakeAudioCapture final : public AudioCapture {
public:
    // Counts calls, not starts: asking again while it runs raises the number too.
    void ensureRunning() override
    {
        ++ensures;
        running = true;
    }
    void stop() override
    {
        ++stops;
        running = false;
    }
    // Counted in stops like an ordinary stop, so a test cannot tell the two apart.
    void stopNow() override { stop(); }
    bool isRunning() const override { return running; }

    int ensures = 0;
    int stops = 0;
    bool running = false;
};
