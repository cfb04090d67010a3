/*
 * Takes a snapshot of the player model and the settings for one state record, which stateRecord
 * then turns into text. Both sources are const here, so taking it changes neither.
 */
#include "ModelFields.h"

#include "PlayerModel.h"
#include "OverlaySettings.h"

namespace Diagnostics {

StateFields modelFields(const PlayerModel& model, const OverlaySettings& settings, Instant now)
{
    StateFields fields;
    // The instant that extrapolates the position below also dates the record, so position and ages
    // refer to the same moment.
    fields.now = now;
    fields.state = model.state();
    fields.pos = model.lyricsPosition(now);
    fields.lastFrame = model.clockJumps().lastFrame();
    fields.lastPollDone = model.sampler().lastPollDone();
    fields.pollMs = model.sampler().lastPollMs();
    fields.hover = model.hovering();
    fields.lyrics = model.lyricsSummary();
    fields.style = settings.style();
    fields.text = settings.textSize();
    fields.beats = settings.beats();
    fields.line = model.expectedLine();
    fields.drawn = model.stepper().drawnLine();
    // Reading the largest jump does not clear it.
    fields.clockJump = model.clockJumps().largest();
    fields.events = model.sampler().events();
    fields.clock = model.clock();
    return fields;
}

} // namespace Diagnostics
