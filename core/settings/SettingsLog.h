#pragma once

#include <QLoggingCategory>

// Settings that do not read, values a setting does not take, the import of an earlier build's file.
Q_DECLARE_LOGGING_CATEGORY(settingsLog)
