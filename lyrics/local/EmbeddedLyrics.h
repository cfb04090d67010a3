#pragma once

#include "LyricsState.h"

#include <QByteArray>

// The lyrics stored in the tags of the audio file at path, read with TagLib: synced from an
// ID3v2 SYLT frame (millisecond timing), then LRC text in a lyrics field (LYRICS, ID3v2 USLT,
// MP4 ©lyr), else that field's text as plain lyrics. notFound when the file has none or is no
// audio file TagLib reads. The state's source is left to the caller.
LyricsState embeddedLyrics(const QByteArray& path);
