#pragma once

#include "Lookup.h"
#include "LyricsChoices.h"
#include "LyricsRecord.h"
#include "LyricsService.h"
#include "LyricsState.h"
#include "TrackInfo.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

// One row of the lyrics chooser: lyrics the user may take for the playing track instead of
// those the automatic lookup found.
struct LyricsCandidate {
    enum class Kind { wordSynced, synced, plain, instrumental };

    LyricsChoice choice; // what using it keeps: a record's id or a file's path
    QString title;
    QString artist;
    QString album;
    std::optional<double> duration;           // seconds, when known
    std::optional<double> durationDifference; // duration − the track's, when both are known
    Kind kind = Kind::synced;
    LyricsState lyrics;           // what using it shows
    QStringList preview;          // its first lines with words
    std::optional<LyricsRecord> record; // a service record, kept (LyricsService::keepRecord) when used

    bool operator==(const LyricsCandidate&) const = default;
};

namespace LyricsCandidates {

// How many lines a candidate's preview holds.
inline constexpr qsizetype previewLines = 6;

// The chooser's first query: "Artist Title", the title cleaned as the lookup cleans it.
QString defaultQuery(const TrackInfo& track);

// "wordSynced", "synced", "plain", "instrumental".
QString kindName(LyricsCandidate::Kind kind);

// A record of the service as a row for track; absent for a record without an id or without any
// lyrics.
std::optional<LyricsCandidate> fromRecord(const LyricsRecord& record, const TrackInfo& track);

// The .lrc files the local lookup reads for track (beside the song, then the lyrics folders'
// names), those with timed lines, in that order. Their tags ([ti:], [ar:], [al:], [length:]) name
// them, else the track's title and artist.
QList<LyricsCandidate> localFiles(const TrackInfo& track, const QStringList& folders);

// An answer of find(): the rows found so far, whether all have come, and why the service could
// not be asked (empty when it answered), with the time it takes requests again when it is busy.
struct Answer {
    QList<LyricsCandidate> candidates;
    bool finished = false;
    QString failure;
    std::optional<Instant> retryAt;
};

// Lists the candidates for a free-text query as they come: first the local files (finished
// false), then those with the service's records after them (finished true), or with failure
// set to the reason the service could not answer. done runs later from the event loop, never
// inside this call, not when context (if given) is gone and not after the returned abort
// function ran.
AbortLookup find(LyricsService& service, const QStringList& folders, const TrackInfo& track, const QString& query,
                 QObject* context, std::function<void(const Answer&)> done);

} // namespace LyricsCandidates
