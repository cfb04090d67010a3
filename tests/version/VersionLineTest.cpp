/*
 * Checks the version line against a table: an empty commit leaves out the brackets altogether, and
 * a "-dirty" ending is passed through unchanged.
 */
#include "VersionLine.h"

#include <gtest/gtest.h>

TEST(VersionLine, VersionThenTheCommitWhenThereIsOne)
{
    const struct {
        const char* version;
        const char* commit;
        const char* line;
    } cases[] = {
        {"0.1.0", "", "tunewisp 0.1.0"},
        {"0.1.0", "87ac46495187", "tunewisp 0.1.0 (git 87ac46495187)"},
        {"1.2.3", "87ac46495187-dirty", "tunewisp 1.2.3 (git 87ac46495187-dirty)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionLine(QStringLiteral("tunewisp"), QString::fromLatin1(c.version), QString::fromLatin1(c.commit)), QString::fromLatin1(c.line));
}
