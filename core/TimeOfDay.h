#pragma once

#include "Instant.h"

#include <QString>

// A time of day in the user's locale, to the second: "14:05:42", "2:05:42 PM".
QString timeOfDayText(Instant at);

// The same as "HH:mm:ss" in local time, whatever the locale: for the log and the command line.
QString clockTimeText(Instant at);
