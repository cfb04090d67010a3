#pragma once

#include "LyricsRecord.h"
#include "TrackInfo.h"

#include <QString>

// Untimed records (plain lyrics only, or nothing) are fetched again after this long.
inline constexpr double untimedCacheLifetime = 3 * 24 * 3600;

// The disk cache file of a track id: ASCII letters, digits, "-", "_" and "." kept, every other
// character "_", at most 200 characters, then ".json". Distinct ids may share a file.
QString cacheFileName(const QString& trackId);

// The disk cache file of a record the user chose, by the service's record id: "record-ID.json".
QString recordFileName(qint64 recordId);

// Whether a stored record still answers for track after ageSeconds. Timed records stay valid
// unless they lack "checked" and their title or artist no longer fits the track; untimed ones
// expire after three days, except instrumental ones.
bool cacheIsValid(const LyricsRecord& record, const TrackInfo& track, double ageSeconds);
