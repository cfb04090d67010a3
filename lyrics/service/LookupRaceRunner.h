#pragma once

#include "Lookup.h"
#include "LookupRace.h"

#include <functional>

class QObject;

// Runs the exact and the fuzzy lookup of one track at once and reports the race's decision
// (LookupRace) through decided, on the event loop. Deciding aborts the lookup still running.
// The grace period runs on a monotonic clock. The race lives as a child of parent; aborting
// it or deleting parent stops both lookups, and decided is then never called.
AbortLookup runLookupRace(double graceSeconds, const Lookup& exact, const Lookup& fuzzy,
                          std::function<void(const LookupRace::Outcome&)> decided, QObject* parent);
