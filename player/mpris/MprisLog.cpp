/*
 * Info messages are on by default, debug messages off.
 */
#include "MprisLog.h"

Q_LOGGING_CATEGORY(mprisLog, "tunewisp.mpris", QtInfoMsg)
