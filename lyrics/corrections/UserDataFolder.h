#pragma once

#include <QString>

// ~/.local/share/Tunewisp ($XDG_DATA_HOME respected): what the user corrects per song lives
// there. A file name in it; empty when the system names no data folder.
QString userDataFile(const QString& name);
