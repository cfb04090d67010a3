/*
 * Turns a playback state into a fixed text equal to its case name.
 */
#include "PlaybackState.h"

QString playbackStateName(PlaybackState state)
{
    switch (state) {
    case PlaybackState::notRunning: return QStringLiteral("notRunning");
    case PlaybackState::stopped: return QStringLiteral("stopped");
    case PlaybackState::paused: return QStringLiteral("paused");
    case PlaybackState::playing: return QStringLiteral("playing");
    }
    // Reached only with a value outside the enumeration.
    return {};
}
