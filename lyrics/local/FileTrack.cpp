/*
 * Opens an audio file with TagLib and copies its tag texts and length into a TrackInfo, which
 * keeps just the path when TagLib cannot read the file.
 */
#include "FileTrack.h"

#include <audioproperties.h>
#include <fileref.h>
#include <tag.h>

namespace {

QString qString(const TagLib::String& text)
{
    return QString::fromUtf8(text.toCString(true));
}

} // namespace

TrackInfo fileTrack(const QByteArray& path)
{
    TrackInfo track;
    track.localPath = path;
    const TagLib::FileRef file(path.constData(), true, TagLib::AudioProperties::Fast);
    if (file.isNull())
        return track;
    if (const TagLib::Tag* tag = file.tag()) {
        track.name = qString(tag->title());
        track.artist = qString(tag->artist());
        track.album = qString(tag->album());
    }
    // TagLib gives whole milliseconds and the track holds seconds, so 215500 becomes 215.5.
    if (const TagLib::AudioProperties* audio = file.audioProperties())
        track.duration = audio->lengthInMilliseconds() / 1000.0;
    return track;
}
