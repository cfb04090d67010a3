/*
 * Defines the player's log category, whose debug messages are off by default.
 */
#include "PlayerLog.h"

Q_LOGGING_CATEGORY(playerLog, "tunewisp.player", QtInfoMsg)
