#pragma once

#include <QLoggingCategory>

// "tunewisp.lyrics": lookups, the web service and the caches.
Q_DECLARE_LOGGING_CATEGORY(lyricsLog)
