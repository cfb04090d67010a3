#pragma once

#include "Lookup.h"
#include "LookupRace.h"

#include <functional>

class QObject;

// When the lookups of a race run, in seconds. The exact lookup starts first; the search starts
// once the exact lookup has answered without deciding the race, or searchAfter after the exact
// lookup started (0: both at once), so one request runs at a time while the service answers
// quickly. A fuzzy hit waits up to grace for the exact lookup to do better.
struct RaceTiming {
    double searchAfter;
    double grace;
};

// Runs the exact and the fuzzy lookup of one track and reports the race's decision (LookupRace)
// through decided, on the event loop. Deciding aborts the lookup still running, or keeps the
// search from starting. The times run on a monotonic clock. The race lives as a child of parent;
// aborting it or deleting parent stops both lookups, and decided is then never called.
AbortLookup runLookupRace(RaceTiming timing, const Lookup& exact, const Lookup& fuzzy,
                          std::function<void(const LookupRace::Outcome&)> decided, QObject* parent);
