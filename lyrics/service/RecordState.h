#pragma once

#include "LyricsRecord.h"
#include "LyricsState.h"

// The lyrics state a found record stands for, read with the parser its content calls for, and
// naming the record (recordId) when it has lyrics.
LyricsState stateFrom(const LyricsRecord& record);
