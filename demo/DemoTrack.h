#pragma once

#include <TrackInfo.h>

// The track a demo audio file stands for: id "demo:" + the file's name (its last path component
// without the extension), that name as the title, nothing else known but the length.
TrackInfo demoTrack(const QString& path, double duration);
