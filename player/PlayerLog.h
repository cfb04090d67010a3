#pragma once

#include <QLoggingCategory>

// "tunewisp.player": how the model reads the player (quirks it makes up for), debug only.
Q_DECLARE_LOGGING_CATEGORY(playerLog)
