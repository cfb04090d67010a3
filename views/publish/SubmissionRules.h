#pragma once

#include "Instant.h"
#include "LyricsPublisher.h"
#include "PublishPayload.h"

#include <QString>

#include <optional>

// The texts of the windows that publish lyrics and report wrong ones, as pure functions of where
// the submission is, and how a song's length is written and read there.
namespace SubmissionRules {

enum class Purpose { publish, report };

// Where a submission is, as its window says it.
struct Status {
    Purpose purpose = Purpose::publish;
    LyricsPublisher::State state = LyricsPublisher::State::idle;
    QString message;                  // the publisher's: the reason of a refusal or failure
    std::optional<Instant> busyUntil; // a busy service is waited for until then
    QString service;                  // the service's address, "https://lrclib.net"
    QString host;                     // its host, "lrclib.net"
    double hashesExpected = 0;        // what the proof of work takes on average
};

// Before: the question ("Publish these lyrics to https://lrclib.net?"); under way: what it
// does, or until when it waits for a busy service; after: how it went, with the reason (the
// service's message, the network's failure), an expired challenge, a cancel.
QString statusText(const Status& status);
// The button that sends: "Publish" or "Report", "Try Again" after a submission that did not go
// through.
QString actionText(Purpose purpose, LyricsPublisher::State state);
// The other button: "Cancel" before and while it runs (closing, stopping), "Close" after.
QString dismissText(LyricsPublisher::State state);
// Whether the window offers to send: not while a submission runs, nor once one went through.
bool offersAction(LyricsPublisher::State state);
// Whether a submission under way can still be stopped with nothing sent: while it asks for a
// challenge or finds its answer, and while its request waits for a busy service; not once the
// request is on its way, as the service may take it all the same.
bool canStop(LyricsPublisher::State state, bool waitingForService);

// What keeps the details from being published, as the user may fix it; empty for none.
// lastLineStart and length (seconds) name the times of a line after the song's end.
QString faultText(PublishPayload::Fault fault, double lastLineStart, double length);

// A song's length as the window shows it: "3:32".
QString lengthText(double seconds);
// A length as typed: minutes and seconds ("3:32", "1:02:03") or seconds ("212", "212.5",
// "212,5"); absent when it reads as none, or as no time at all.
std::optional<double> readLength(const QString& text);

// "The lyrics of record 4711 at lrclib.net", what a report names.
QString recordText(qint64 recordId, const QString& host);

} // namespace SubmissionRules
