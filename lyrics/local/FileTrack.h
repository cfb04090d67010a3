#pragma once

#include "TrackInfo.h"

#include <QByteArray>

// The track an audio file holds, as a player would report it: title, artist, album and length
// from its tags (read with TagLib), the path as its local path. Fields the file lacks stay empty.
TrackInfo fileTrack(const QByteArray& path);
