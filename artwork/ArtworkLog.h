#pragma once

#include <QLoggingCategory>

// "tunewisp.artwork": cover downloads and processing.
Q_DECLARE_LOGGING_CATEGORY(artworkLog)
