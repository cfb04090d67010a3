#pragma once

#include <QLoggingCategory>

// "tunewisp.audio": the capture of the player's sound.
Q_DECLARE_LOGGING_CATEGORY(audioLog)
