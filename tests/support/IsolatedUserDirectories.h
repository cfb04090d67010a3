#pragma once

#include <QString>

// Points HOME and the XDG_* folders at fresh folders under root, so a test or benchmark never
// reads or writes a real user's settings, cache or log.
void isolateUserDirectories(const QString& root);
