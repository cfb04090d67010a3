/*
 * Defines the artwork log category; debug messages stay off unless logging rules enable them.
 */
#include "ArtworkLog.h"

Q_LOGGING_CATEGORY(artworkLog, "tunewisp.artwork", QtInfoMsg)
