/*
 * Passes each song to the one Romanizer the process shares.
 */
#include "Romanization.h"

#include "Romanizer.h"

namespace Romanization {

QStringList song(const QStringList& lines) { return Romanizer::shared().song(lines); }

} // namespace Romanization
