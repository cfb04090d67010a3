#pragma once

#include "LyricsState.h"

#include <QString>

// The short text of a lyrics state used in logs and on the command line: "idle", "loading",
// "plain", "instrumental", "notFound", "failed", "synced(42)", or "synced(42,words)" with word timing.
QString lyricsStateSummary(const LyricsState& state);
