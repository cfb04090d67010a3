#pragma once

#include <QLoggingCategory>

// "tunewisp.mpris": the D-Bus conversation with the players.
Q_DECLARE_LOGGING_CATEGORY(mprisLog)
