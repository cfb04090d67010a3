#pragma once

#include "LyricsCandidates.h"
#include "LyricsChoices.h"

#include <QString>

#include <optional>

// The lyrics chooser's rules as pure functions of what it holds: the texts of its rows and status,
// and which row is selected after an answer.
namespace ChooserRules {

// The row's first line: "Title — Artist", the title alone without an artist.
QString headingText(const LyricsCandidate& candidate);
// "3:20"; "1:02:03" from an hour on; empty when unknown.
QString durationText(std::optional<double> seconds);
// How much longer or shorter a candidate is than the track, in whole seconds: "+3s", "−12s"
// (U+2212), "same length" within half a second; empty when unknown.
QString differenceText(std::optional<double> seconds);
// "Word-synced", "Synced", "Plain", "Instrumental".
QString kindText(LyricsCandidate::Kind kind);
// The row's second line: "Your file" for a local file, album, duration with its difference,
// kind, separated by " · ", leaving out what is unknown: "Beautiful World · 3:22 (+2s) · Synced".
QString detailText(const LyricsCandidate& candidate);
// The selected row's first lines, one a line; for instrumental lyrics a note that there are no
// words.
QString previewText(const LyricsCandidate& candidate);

// What the chooser is doing, for the line under the list.
struct Status {
    bool hasTrack = true;
    bool busy = false;
    QString failure; // why the service could not be searched; empty when it answered
    std::optional<Instant> retryAt; // with a failure: the service is busy until then
    qsizetype found = 0;
};
// "Searching…", the failure with its reason (a busy service with the time it searches again),
// "No lyrics found: try other words", or empty.
QString statusText(const Status& status);

// What the song shows now: "Now: found automatically", "Now: lyrics you chose", "Now: no lyrics
// (your choice)".
QString currentText(const std::optional<LyricsChoice>& chosen);

// The row to select once the list is candidates: the one selected before (by its choice) while it
// is still listed, else the song's chosen lyrics, else the first; -1 for an empty list.
int selectionAfter(const QList<LyricsCandidate>& candidates, const std::optional<LyricsChoice>& selected,
                   const std::optional<LyricsChoice>& chosen);

} // namespace ChooserRules
