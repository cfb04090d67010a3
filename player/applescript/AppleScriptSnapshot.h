#pragma once

#include "AppleScriptList.h"
#include "PlayerSample.h"

#include <optional>

// The answers of the quick and track scripts as snapshot parts.
namespace AppleScript {

// {state} or {state, position in seconds, track id}. Any shape without a usable state word
// and track id reads as stopped.
PlayerSample snapshot(const AppleScriptList& quick, Instant sampledAt);

// {id, name, artist, album, duration in ms, artwork URL}; absent for fewer items or no id.
std::optional<TrackInfo> track(const AppleScriptList& list);

} // namespace AppleScript
