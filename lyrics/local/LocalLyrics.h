#pragma once

#include "LyricsState.h"
#include "TrackInfo.h"

#include <QStringList>

// The lyrics the user already has for a track, looked for in this order: the .lrc beside the
// audio file, "Artist - Title.lrc" in each of folders, the audio file's tags. The first synced
// lines win; plain lyrics only when no place has synced ones. Synced or plain with its source,
// else notFound. Reads the disk on the caller's thread; broken files are skipped (logged).
LyricsState localLyrics(const TrackInfo& track, const QStringList& folders);
