#pragma once

namespace tunewisp {
// The git commit the programs were built from, with "-dirty" when the checkout had changes;
// empty for a build outside a git checkout. Defined in a source file generated at build time.
extern const char* const buildCommit;
}
