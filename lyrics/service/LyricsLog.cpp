/*
 * Defines the lyrics logging category, with debug messages off by default.
 */
#include "LyricsLog.h"

Q_LOGGING_CATEGORY(lyricsLog, "tunewisp.lyrics", QtInfoMsg)
