/*
 * Builds the rows of a lyrics chooser from two sources, .lrc files on disk and records of the
 * lyrics service. fromFile and fromRecord turn either one into a LyricsCandidate and drop what has
 * nothing to show. find reads the files at once and posts them as a first answer, then repeats
 * them ahead of the service's rows in the second, so an answer is a full list that can replace the
 * one before. A shared Search object carries the aborted flag from the returned abort function to
 * both answers.
 */
#include "LyricsCandidates.h"

#include "LocalLyricsNames.h"
#include "LrcFile.h"
#include "LrcTags.h"
#include "LyricsQuery.h"
#include "LyricsText.h"
#include "RecordState.h"

#include <QFile>
#include <QPointer>

#include <cmath>
#include <memory>

namespace LyricsCandidates {
namespace {

// A length that is 0, negative or not finite counts as unknown.
std::optional<double> knownDuration(std::optional<double> seconds)
{
    return seconds && std::isfinite(*seconds) && *seconds > 0 ? seconds : std::nullopt;
}

// Positive when the candidate is longer than the track: 215 s against 212 s gives 3.
std::optional<double> difference(std::optional<double> duration, const TrackInfo& track)
{
    if (!duration || !knownDuration(track.duration))
        return std::nullopt;
    return *duration - track.duration;
}

QStringList firstLines(const QStringList& lines)
{
    QStringList preview;
    for (const QString& line : lines) {
        // Tested against the lines kept so far, so blank lines do not use up the limit.
        if (preview.size() == previewLines)
            break;
        if (!line.trimmed().isEmpty())
            preview.append(line.trimmed());
    }
    return preview;
}

QStringList texts(const LyricLines& lines)
{
    QStringList list;
    for (const LyricLine& line : lines)
        list.append(line.text);
    return list;
}

std::optional<LyricsCandidate::Kind> kindOf(const LyricsState& state)
{
    switch (state.kind) {
    case LyricsState::Kind::synced: return state.wordSynced ? LyricsCandidate::Kind::wordSynced : LyricsCandidate::Kind::synced;
    case LyricsState::Kind::plain: return LyricsCandidate::Kind::plain;
    case LyricsState::Kind::instrumental: return LyricsCandidate::Kind::instrumental;
    // Other states hold no lyrics to choose, and fromRecord drops the record for them.
    default: return std::nullopt;
    }
}

std::optional<LyricsCandidate> fromFile(const QByteArray& path, const TrackInfo& track)
{
    const std::optional<QString> text = LrcFile::readText(path);
    // A file that cannot be read and one without timed words end the same way: no lines, so no
    // row.
    LyricLines lines = text ? LyricsText::syncedLines(*text) : LyricLines();
    if (lines.isEmpty())
        return std::nullopt;
    const LrcTags tags = readLrcTags(*text);
    LyricsCandidate candidate;
    candidate.choice = LyricsChoice::file(path);
    candidate.title = tags.title.isEmpty() ? track.name : tags.title;
    candidate.artist = tags.artist.isEmpty() ? track.artist : tags.artist;
    // Only title and artist fall back on the track. A missing album stays empty, and a missing
    // length leaves the difference absent too.
    candidate.album = tags.album;
    candidate.duration = knownDuration(tags.length);
    candidate.durationDifference = difference(candidate.duration, track);
    candidate.preview = firstLines(texts(lines));
    // Like the preview, this must be worked out before lines is moved into the state below.
    const bool wordSynced = LyricsText::hasWordTiming(lines);
    candidate.kind = wordSynced ? LyricsCandidate::Kind::wordSynced : LyricsCandidate::Kind::synced;
    candidate.lyrics = LyricsState::synced(std::move(lines), wordSynced).from(LyricsState::Source::file);
    return candidate;
}

} // namespace

QString defaultQuery(const TrackInfo& track)
{
    // Without an artist the joining space would lead the query, so the ends are trimmed.
    return (track.artist + u' ' + LyricsQuery::cleanTitle(track.name)).trimmed();
}

QString kindName(LyricsCandidate::Kind kind)
{
    switch (kind) {
    case LyricsCandidate::Kind::wordSynced: return QStringLiteral("wordSynced");
    case LyricsCandidate::Kind::synced: return QStringLiteral("synced");
    case LyricsCandidate::Kind::plain: return QStringLiteral("plain");
    case LyricsCandidate::Kind::instrumental: return QStringLiteral("instrumental");
    }
    return {};
}

std::optional<LyricsCandidate> fromRecord(const LyricsRecord& record, const TrackInfo& track)
{
    const LyricsState state = stateFrom(record).from(LyricsState::Source::service);
    const std::optional<LyricsCandidate::Kind> kind = kindOf(state);
    // The choice is built from the id, so a record without one cannot become a row.
    if (!record.id || !kind)
        return std::nullopt;
    LyricsCandidate candidate;
    candidate.choice = LyricsChoice::record(*record.id);
    candidate.title = record.trackName.value_or(QString());
    candidate.artist = record.artistName.value_or(QString());
    candidate.album = record.albumName.value_or(QString());
    candidate.duration = knownDuration(record.duration);
    candidate.durationDifference = difference(candidate.duration, track);
    candidate.kind = *kind;
    candidate.lyrics = state;
    // Records that are not synced take their preview from plainLyrics; when that is absent, the
    // split gives one empty line, which firstLines skips.
    candidate.preview = state.isSynced() ? firstLines(texts(state.lines)) : firstLines(record.plainLyrics.value_or(QString()).split(u'\n'));
    candidate.record = record;
    return candidate;
}

QList<LyricsCandidate> localFiles(const TrackInfo& track, const QStringList& folders)
{
    QList<QByteArray> paths;
    if (track.localPath) {
        if (const std::optional<QByteArray> beside = LrcFile::beside(*track.localPath))
            paths.append(*beside);
    }
    for (const QString& folder : folders) {
        for (const QString& name : LocalLyricsNames::folderFileNames(track.name, track.artist)) {
            // When the song itself lies in a lyrics folder, the file beside it can turn up again
            // under a folder name; it keeps its first position. The comparison is by bytes, so two
            // spellings of one path both stay.
            if (const QByteArray path = QFile::encodeName(folder + u'/' + name); !paths.contains(path))
                paths.append(path);
        }
    }
    QList<LyricsCandidate> candidates;
    for (const QByteArray& path : std::as_const(paths)) {
        if (std::optional<LyricsCandidate> candidate = fromFile(path, track))
            candidates.append(std::move(*candidate));
    }
    return candidates;
}

AbortLookup find(LyricsService& service, const QStringList& folders, const TrackInfo& track, const QString& query,
                 QObject* context, std::function<void(const Answer&)> done)
{
    // Shared by the callbacks and the abort function, since they live on after find returns.
    struct Search {
        bool aborted = false;
        AbortLookup abortRequest;
    };
    auto search = std::make_shared<Search>();
    // A QPointer is null both when no context was given and when the context has been destroyed.
    // hasContext tells the two apart, so a caller without a context still gets its answers.
    auto answer = [search, context = QPointer(context), hasContext = context != nullptr, done = std::move(done)](const Answer& a) {
        if (!search->aborted && (!hasContext || context))
            done(a);
    };
    const QList<LyricsCandidate> local = localFiles(track, folders);
    // Queued, so the caller holds the abort function before done first runs. Without a context the
    // service object carries the call.
    QMetaObject::invokeMethod(context ? context : &service, [answer, local] { answer({local, false, {}}); }, Qt::QueuedConnection);
    search->abortRequest = service.searchRecords(query, context, [answer, local, track](const QList<LyricsRecord>& records,
                                                                                        const std::optional<LookupError>& error) {
        QList<LyricsCandidate> all = local;
        for (const LyricsRecord& record : records) {
            if (std::optional<LyricsCandidate> candidate = fromRecord(record, track))
                all.append(std::move(*candidate));
        }
        // The local rows stay in the answer when the service fails, with the reason beside them.
        answer({all, true, error ? error->reason : QString(), error ? error->retryAt : std::nullopt});
    });
    return [search] {
        // Set before the request is aborted, so an answer already queued, or one the abort itself
        // might set off, is dropped.
        search->aborted = true;
        // The slot is emptied before the call, so aborting twice reaches the service once.
        if (search->abortRequest)
            std::exchange(search->abortRequest, {})();
    };
}

} // namespace LyricsCandidates
