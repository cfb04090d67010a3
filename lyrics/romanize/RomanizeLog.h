#pragma once

#include <QLoggingCategory>

// "tunewisp.romanize": the readers romanization needs and what it does without them.
Q_DECLARE_LOGGING_CATEGORY(romanizeLog)
