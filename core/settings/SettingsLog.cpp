/*
 * Defines the settings log category; its debug messages are off by default.
 */
#include "SettingsLog.h"

Q_LOGGING_CATEGORY(settingsLog, "tunewisp.settings", QtInfoMsg)
