/*
 * Checks the notice for a sync offset: the global and the song's own offset are added and printed
 * signed with two decimals, and the song's share follows in brackets only when it isn't zero.
 */
#include "OffsetNotice.h"

#include <gtest/gtest.h>

TEST(OffsetNotice, TheTotalAndTheSongsPart)
{
    struct Case {
        double global;
        double song;
        const char* text;
    };
    // A total of zero still carries a plus sign.
    for (const Case& c : {Case{0, 0, "Sync offset +0.00s"}, Case{0.25, 0, "Sync offset +0.25s"}, Case{-0.5, 0, "Sync offset -0.50s"},
                          Case{0.25, 0.1, "Sync offset +0.35s (this song +0.10s)"},
                          Case{0.25, -0.3, "Sync offset -0.05s (this song -0.30s)"},
                          Case{0, -0.1, "Sync offset -0.10s (this song -0.10s)"},
                          Case{10, 10, "Sync offset +20.00s (this song +10.00s)"}}) {
        EXPECT_EQ(offsetNotice(c.global, c.song), QString::fromLatin1(c.text)) << c.global << " " << c.song;
    }
}
