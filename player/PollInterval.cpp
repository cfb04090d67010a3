/*
 * Picks the wait by visibility first, then playback state, then time left.
 */
#include "PollInterval.h"

double pollInterval(bool visible, PlaybackState state, double remaining)
{
    if (!visible)
        return 1.99;
    if (state != PlaybackState::playing)
        return 0.99;
    return remaining >= 3 ? 0.49 : 0.19;
}
