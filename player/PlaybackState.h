#pragma once

#include <QObject>
#include <QString>

// The enumeration lives in a meta-object namespace so that QML sees its case names.
namespace PlaybackStates {
Q_NAMESPACE
enum class PlaybackState { notRunning, stopped, paused, playing };
Q_ENUM_NS(PlaybackState)
} // namespace PlaybackStates

using PlaybackState = PlaybackStates::PlaybackState;

// "notRunning", "stopped", "paused", "playing".
QString playbackStateName(PlaybackState state);
