/*
 * Builds a list of readers, one per place, and lets LyricsOrder::firstSynced choose among their
 * results. The readers for the .lrc beside the song and for the file's tags are added only when
 * the track has a local path. They hold references to track and folders, so they must not outlive
 * this call.
 */
#include "LocalLyrics.h"

#include "EmbeddedLyrics.h"
#include "LocalLyricsNames.h"
#include "LrcFile.h"
#include "LyricsOrder.h"
#include "LyricsText.h"

#include <QFile>

namespace {

using Source = LyricsState::Source;

LyricsState syncedOrNothing(LyricLines lines, Source source)
{
    if (lines.isEmpty())
        return LyricsState::notFound();
    const bool wordSynced = LyricsText::hasWordTiming(lines);
    return LyricsState::synced(std::move(lines), wordSynced).from(source);
}

} // namespace

LyricsState localLyrics(const TrackInfo& track, const QStringList& folders)
{
    QList<LyricsOrder::Reader> readers;
    if (track.localPath) {
        readers.append([&path = *track.localPath] {
            const std::optional<QByteArray> lrc = LrcFile::beside(path);
            return lrc ? syncedOrNothing(LrcFile::read(*lrc), Source::file) : LyricsState::notFound();
        });
    }
    readers.append([&track, &folders] {
        const QStringList names = LocalLyricsNames::folderFileNames(track.name, track.artist);
        for (const QString& folder : folders) {
            for (const QString& name : names) {
                // A file that gives no lines does not end the search: the next name is tried, and
                // after the last name the next folder.
                if (LyricLines lines = LrcFile::read(QFile::encodeName(folder + u'/' + name)); !lines.isEmpty())
                    return syncedOrNothing(std::move(lines), Source::folder);
            }
        }
        return LyricsState::notFound();
    });
    if (track.localPath)
        readers.append([&path = *track.localPath] { return embeddedLyrics(path).from(Source::tags); });
    return LyricsOrder::firstSynced(readers);
}
