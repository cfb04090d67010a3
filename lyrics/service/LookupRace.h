#pragma once

#include "Instant.h"
#include "LyricsRecord.h"

#include <QString>

#include <optional>

// The referee of the race between the exact lookup and the fuzzy search of one track.
// It is fed the events in the order they happen and says when the race is decided.
//
// An exact hit with timed lyrics or the instrumental flag always wins. A fuzzy hit wins at once
// when the exact lookup already came back without one, and otherwise after a grace period in
// which the exact lookup may still beat it. An exact record without timing is only a fallback.
class LookupRace {
public:
    struct Outcome {
        std::optional<LyricsRecord> record;
        bool failed = false; // nothing found, and at least one lookup ended in an error
        QString reason;      // when failed: why the first failed lookup did (a busy service first)
        std::optional<Instant> retryAt; // when failed because the service is busy: until when

        bool operator==(const Outcome&) const = default;
    };

    struct Event {
        enum class Kind { exact, fuzzy, graceOver };

        Kind kind;
        std::optional<LyricsRecord> record; // exact and fuzzy: what the lookup found
        bool failed = false;                // exact and fuzzy: the lookup ended in an error
        QString reason;                     // and why
        std::optional<Instant> retryAt;     // and, for a busy service, until when
    };

    struct Step {
        std::optional<Outcome> decision; // present once the race is decided
        bool startGrace = false;         // start the grace timer, which ends in graceOver
    };

    Step handle(const Event& event);

    // The decision when every lookup has finished and no grace timer runs.
    Outcome noEventsLeft() const;

private:
    Step exactFinished(const std::optional<LyricsRecord>& record);
    Step fuzzyFinished(const std::optional<LyricsRecord>& record);
    Step graceOver() const;
    Outcome fallBackToExact() const;
    Outcome decision(const std::optional<LyricsRecord>& record) const;
    void noteFailure(const Event& event);

    std::optional<LyricsRecord> m_exactRecord;
    std::optional<LyricsRecord> m_fuzzyRecord;
    bool m_exactDone = false;
    bool m_fuzzyDone = false;
    bool m_anyFailed = false;
    QString m_firstFailure;
    std::optional<Instant> m_firstRetryAt;
};
