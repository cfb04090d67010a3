/*
 * Defines the shell's log category, with debug messages off by default.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(appLog, "tunewisp.app", QtInfoMsg)
