/*
 * Decides from its arguments alone: the caller keeps the instant of the last record and passes it
 * in.
 */
#include "RecordCadence.h"

namespace Diagnostics {

bool recordDue(Instant now, Instant lastRecord, bool shown, PlaybackState state)
{
    if (shown && state == PlaybackState::playing)
        return true;
    return (now - lastRecord).count() >= quietRecordInterval;
}

} // namespace Diagnostics
