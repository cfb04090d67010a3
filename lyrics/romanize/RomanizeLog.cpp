/*
 * Defines the category; messages from info level upwards show by default.
 */
#include "RomanizeLog.h"

Q_LOGGING_CATEGORY(romanizeLog, "tunewisp.romanize", QtInfoMsg)
