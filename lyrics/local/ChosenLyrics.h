#pragma once

#include "LyricsChoices.h"
#include "LyricsService.h"
#include "TrackInfo.h"

#include <QObject>
#include <QStringList>

// The lyrics the user chose for track instead of the automatic lookup: a record of the lyrics
// service (LyricsService::recordLyrics: kept, cached or fetched by its id), a local .lrc file
// (read afresh, from file), or none (notFound). A choice that cannot be had any more (the service
// no longer has the record, the file is gone or holds no timed lines) falls back to
// localFirstLyrics with folders, with a log line; a failed fetch stays failed, so it is retried.
// done runs later from the event loop, never inside this call, and not when context (if given) is gone.
void chosenLyrics(LyricsService& service, const QStringList& folders, const LyricsChoice& choice, const TrackInfo& track,
                  QObject* context, LyricsService::Completion done);
