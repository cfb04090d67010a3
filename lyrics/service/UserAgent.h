#pragma once

#include <QByteArray>

// "Tunewisp/<version> (<homepage>)", sent with every request to the lyrics service, which asks
// its clients to name themselves, their version and where to find them.
const QByteArray& userAgent();
