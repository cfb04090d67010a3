/*
 * Builds a track from an audio file's path and length alone, without opening the file.
 */
#include "DemoTrack.h"

#include <QFileInfo>

TrackInfo demoTrack(const QString& path, double duration)
{
    const QString name = QFileInfo(path).completeBaseName();
    TrackInfo track;
    track.id = QStringLiteral("demo:") + name;
    track.name = name;
    track.duration = duration;
    return track;
}
