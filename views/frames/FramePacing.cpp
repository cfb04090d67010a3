/*
 * Decides whether a tick serves a client from its time waited: with 16 ms ticks and a 33 ms
 * interval, about needs 25 ms and atMost more than 17.
 */
#include "FramePacing.h"

namespace FramePacing {

bool servedOnTick(Pace pace, Milliseconds waited, Milliseconds interval, Milliseconds tick)
{
    if (pace == Pace::atMost)
        return waited + tick > interval;
    return waited >= interval - tick / 2;
}

} // namespace FramePacing
