/*
 * Fills the player model's share of a state record through a const reference, one getter per
 * field. stateRecord later turns the finished fields into text.
 */
#include "ModelFields.h"

#include "PlayerModel.h"

namespace Diagnostics {

StateFields modelFields(const PlayerModel& model, Instant now)
{
    StateFields fields;
    fields.now = now;
    fields.state = model.state();
    // Extrapolated to the same instant that is stored in now, so the position and the ages later
    // measured from now agree.
    fields.pos = model.lyricsPosition(now);
    fields.lastFrame = model.lastFrame();
    fields.lastPollDone = model.lastPollDone();
    fields.pollMs = model.lastPollMs();
    fields.hover = model.hovering();
    fields.lyrics = model.lyricsSummary();
    fields.style = model.style();
    fields.text = model.textSize();
    fields.beats = model.beats();
    fields.line = model.expectedLine();
    fields.drawn = model.drawnLine();
    fields.clockJump = model.maxClockJump();
    fields.events = model.spotifyEvents();
    fields.clock = model.clock();
    return fields;
}

} // namespace Diagnostics
