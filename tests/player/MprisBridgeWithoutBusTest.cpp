/*
 * Gives the bridge a D-Bus connection that could not be opened and checks that a poll still
 * answers, with notRunning, and that a command can still be sent.
 */
#include "BridgeTestSupport.h"
#include "MprisBridge.h"

#include <gtest/gtest.h>

namespace {

TEST(MprisBridgeWithoutBus, ReportsNotRunningAndStillCompletes)
{
    const QDBusConnection nowhere = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/tunewisp-bus"), QStringLiteral("nowhere"));
    ASSERT_FALSE(nowhere.isConnected());
    MprisBridge bridge(nowhere, QStringLiteral("spotify"));
    EXPECT_EQ(pollAndWait(bridge).state, PlaybackState::notRunning);
    EXPECT_FALSE(bridge.isRunning());
    runAndWait(bridge, PlayerCommand::Command::playPause);
}

} // namespace
