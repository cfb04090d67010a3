/*
 * Defines demo mode's logging category, enabled from info level upwards by default.
 */
#include "DemoLog.h"

Q_LOGGING_CATEGORY(demoLog, "tunewisp.demo", QtInfoMsg)
