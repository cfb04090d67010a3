#pragma once

#include <QLoggingCategory>

// "tunewisp.app": the application shell.
Q_DECLARE_LOGGING_CATEGORY(appLog)
