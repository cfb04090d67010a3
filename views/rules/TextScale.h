#pragma once

#include "FloaterLayout.h"
#include "LyricLook.h"

#include <LyricsState.h>
#include <OverlaySettings.h>
#include <TrackInfo.h>

#include <QSizeF>

#include <optional>

// The factor the views multiply their font sizes and many lengths by. The fixed sizes ignore the
// panel. `window` follows it: a card by its size, a bar or compact panel by its height until the
// widest lyric line, measured at 24, would no longer fit beside the thumbnail (or in the whole
// width, where the style shows no `thumbnail`).
double textScale(TextSize size, FloaterLayout layout, QSizeF panel, double widest, bool thumbnail = true);

// The widest line for textScale: the song's widest synced line at 24 in the look (at least 1), or
// 420 while there are no synced lyrics, so the text does not jump when lyrics arrive unless they
// are wider.
double widestForScale(const LyricsState& lyrics, const std::optional<TrackInfo>& track, const LyricLook& look = {});
