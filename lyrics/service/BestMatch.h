#pragma once

#include "LyricsRecord.h"
#include "TrackInfo.h"

#include <QList>

#include <optional>

// The record of one search answer that is the playing song, if any: only timed records
// whose duration is within 4 s and whose title and artist fit are candidates. A better
// title score wins, then word timing, then the closer duration, then the earlier record.
std::optional<LyricsRecord> bestMatch(const QList<LyricsRecord>& records, const TrackInfo& track);
