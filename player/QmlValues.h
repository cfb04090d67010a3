#pragma once

#include "ArtworkBundle.h"
#include "LyricsState.h"
#include "TrackInfo.h"

#include <QVariant>

#include <optional>

// How the model's value-typed fields reach QML: as plain JavaScript objects, or undefined when
// absent. The C++ types stay plain structs; C++ callers use the model's typed accessors.

// {id, name, artist, album, duration, artworkURL}, or an invalid QVariant (undefined) when absent.
QVariant trackValue(const std::optional<TrackInfo>& track);

// {kind, lineCount, wordSynced}; kind is the case name ("idle", "synced", ...).
QVariantMap lyricsValue(const LyricsState& lyrics);

// {accent, brightness}, or undefined when absent. The images reach QML through an image provider
// that reads PlayerModel::art().
QVariant artValue(const std::optional<ArtworkBundle>& art);
