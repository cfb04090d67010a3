#pragma once

#include "LyricsService.h"
#include "TrackInfo.h"

#include <QObject>
#include <QStringList>

// Asks for a track's lyrics the way the overlay does: the user's own lyrics first (localLyrics
// with folders); the service only when they have no synced lines, and then the user's plain
// lyrics are the fallback (LyricsOrder::preferred). done runs later from the event loop, never
// inside this call, and not when context (if given) is gone. The user's lyrics are never
// written to the service's caches.
void localFirstLyrics(LyricsService& service, const QStringList& folders, const TrackInfo& track, QObject* context,
                      LyricsService::Completion done);
