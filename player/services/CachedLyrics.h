#pragma once

#include <QString>

// The lyrics service's disk cache as the user clears it (Preferences › Clear Cached Lyrics):
// every record file in its folder (LyricsService::cacheFolder()) goes. Safe at any time:
// a record the overlay writes meanwhile stays, and the service fetches again what it needs.
namespace CachedLyrics {

struct Cleared {
    int files = 0;
    qint64 bytes = 0;
    QString failure; // the first file that could not go, and why; empty when all went

    bool operator==(const Cleared&) const = default;
};

// Blocks while it deletes (thousands of small files: run it off the main thread). A folder
// that is not there, or none (a service without a disk cache), has nothing to clear.
Cleared clear(const QString& folder);

} // namespace CachedLyrics
