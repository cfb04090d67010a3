/*
 * Defines the capture's log category, with debug messages off by default.
 */
#include "AudioLog.h"

Q_LOGGING_CATEGORY(audioLog, "tunewisp.audio", QtInfoMsg)
