#pragma once

#include <QLoggingCategory>

// "tunewisp.demo": demo mode's player, song and backdrop.
Q_DECLARE_LOGGING_CATEGORY(demoLog)
