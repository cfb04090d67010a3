#pragma once

#include <QByteArray>

// "Tunewisp/<version> (<platform> lyrics overlay)", sent with every request to the lyrics service.
const QByteArray& userAgent();
