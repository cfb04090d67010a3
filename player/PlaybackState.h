#pragma once

#include <QString>

enum class PlaybackState { notRunning, stopped, paused, playing };

// "notRunning", "stopped", "paused", "playing".
QString playbackStateName(PlaybackState state);
