#pragma once

#include "StateRecord.h"

class OverlaySettings;
class PlayerModel;

namespace Diagnostics {

// A state record's fields as far as the player model and the settings know them, at `now`; the
// panel's, the analyser's and the shell's fields keep their defaults for the caller to fill in.
// The caller resets the model's largest clock jump once the record is written.
StateFields modelFields(const PlayerModel& model, const OverlaySettings& settings, Instant now);

} // namespace Diagnostics
