#pragma once

#include "PlayerBridge.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Polls once and waits for the answer, checking the completion contract on the way: it runs
// after poll() returned, and exactly once.
inline PlayerSample pollAndWait(PlayerBridge& bridge, const std::optional<QString>& knownID = std::nullopt, int timeoutMs = 15000)
{
    struct Outcome {
        int calls = 0;
        bool returned = false;
        bool calledBeforeReturn = false;
        PlayerSample snapshot;
    };
    const auto outcome = std::make_shared<Outcome>();
    bridge.poll(knownID, [outcome](const PlayerSample& snapshot) {
        ++outcome->calls;
        outcome->calledBeforeReturn |= !outcome->returned;
        outcome->snapshot = snapshot;
    });
    outcome->returned = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->calls > 0; }, timeoutMs)) << "no answer to poll";
    EXPECT_FALSE(outcome->calledBeforeReturn);
    EXPECT_EQ(outcome->calls, 1);
    return outcome->snapshot;
}

// Sends a command and waits for its completion, with the same checks.
inline void runAndWait(PlayerBridge& bridge, PlayerCommand::Command command, int timeoutMs = 15000)
{
    const auto calls = std::make_shared<int>(0);
    const auto returned = std::make_shared<bool>(false);
    const auto early = std::make_shared<bool>(false);
    bridge.run(command, [=] {
        ++*calls;
        *early |= !*returned;
    });
    *returned = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return *calls > 0; }, timeoutMs)) << "no completion for command " << int(command);
    EXPECT_FALSE(*early);
    EXPECT_EQ(*calls, 1);
}

// Seeks and waits for the completion, with the same checks.
inline void seekAndWait(PlayerBridge& bridge, double position, int timeoutMs = 15000)
{
    const auto calls = std::make_shared<int>(0);
    const auto returned = std::make_shared<bool>(false);
    const auto early = std::make_shared<bool>(false);
    bridge.seek(position, [=] {
        ++*calls;
        *early |= !*returned;
    });
    *returned = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return *calls > 0; }, timeoutMs)) << "no completion for the seek to " << position;
    EXPECT_FALSE(*early);
    EXPECT_EQ(*calls, 1);
}

// Polls until the snapshot satisfies done (the player may take a moment to act).
template <typename Done>
PlayerSample pollUntil(PlayerBridge& bridge, Done done, const std::optional<QString>& knownID = std::nullopt, int timeoutMs = 15000)
{
    PlayerSample last;
    const bool reached = QTest::qWaitFor([&] {
        last = pollAndWait(bridge, knownID);
        return done(last);
    }, timeoutMs);
    EXPECT_TRUE(reached) << "the player never reached the expected state; last state " << playbackStateName(last.state).toStdString();
    return last;
}
