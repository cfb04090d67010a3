/*
 * Checks which lyrics win when several places have an answer. LyricsOrder::firstSynced goes
 * through the local readers in order and stops at synced lyrics, and LyricsOrder::preferred then
 * weighs a local answer against a remote one. Both tests run over tables of cases and compare the
 * kind and the source of the winner. The last test covers the source itself: which states keep it,
 * and that it plays no part in equality.
 */
#include "LyricsOrder.h"

#include <gtest/gtest.h>

namespace {

using Kind = LyricsState::Kind;
using Source = LyricsState::Source;

LyricsState synced(Source source) { return LyricsState::synced({LyricLine{0, 1, {}, "Hi", {}}}, false).from(source); }
LyricsState plain(Source source) { return LyricsState::plain().from(source); }

struct FirstSyncedCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    QList<LyricsState> answers; // of file, folder, tags in that order
    Kind kind;
    Source source;
    // Shows that later readers are left alone once synced lyrics are found, which the winning
    // state by itself would not reveal.
    int read; // readers asked
};

class FirstSynced : public testing::TestWithParam<FirstSyncedCase> {};

TEST_P(FirstSynced, StopsAtTheFirstSyncedAndFallsBackToTheFirstPlain)
{
    int read = 0;
    QList<LyricsOrder::Reader> readers;
    // The count is captured by reference, to be read after the call, and the answer by value, so
    // each reader holds its own.
    for (const LyricsState& answer : GetParam().answers)
        readers.append([&read, answer] { ++read; return answer; });
    const LyricsState state = LyricsOrder::firstSynced(readers);
    EXPECT_EQ(state.kind, GetParam().kind);
    EXPECT_EQ(state.source, GetParam().source);
    EXPECT_EQ(read, GetParam().read);
}

const LyricsState none = LyricsState::notFound();

// Plain lyrics do not end the search, as a later reader may have synced ones: with a plain file,
// nothing in the folder and synced tags, all three are read and the tags win. When none are
// synced, the first plain answer is used, so the folder beats the tags. No readers at all gives
// the same result as three that find nothing.
INSTANTIATE_TEST_SUITE_P(Cases, FirstSynced, testing::Values(
    FirstSyncedCase{"fileFirst", {synced(Source::file), synced(Source::folder), synced(Source::tags)}, Kind::synced, Source::file, 1},
    FirstSyncedCase{"folderNext", {none, synced(Source::folder), synced(Source::tags)}, Kind::synced, Source::folder, 2},
    FirstSyncedCase{"tagsLast", {none, none, synced(Source::tags)}, Kind::synced, Source::tags, 3},
    FirstSyncedCase{"syncedTagsBeatPlainBefore", {plain(Source::file), none, synced(Source::tags)}, Kind::synced, Source::tags, 3},
    FirstSyncedCase{"firstPlainWhenNoneSynced", {none, plain(Source::folder), plain(Source::tags)}, Kind::plain, Source::folder, 3},
    FirstSyncedCase{"nothing", {none, none, none}, Kind::notFound, Source::none, 3},
    FirstSyncedCase{"noReaders", {}, Kind::notFound, Source::none, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PreferredCase {
    const char* name;
    LyricsState local;
    LyricsState remote;
    Kind kind;
    Source source;
};

class Preferred : public testing::TestWithParam<PreferredCase> {};

// The local side is plain or empty in these cases; synced local lyrics are what firstSynced stops
// at.
TEST_P(Preferred, TheServicesSyncedLinesElseTheUsersPlainLyrics)
{
    const LyricsState state = LyricsOrder::preferred(GetParam().local, GetParam().remote);
    EXPECT_EQ(state.kind, GetParam().kind);
    EXPECT_EQ(state.source, GetParam().source);
}

// Just synced remote lines displace local plain lyrics. A remote failure, an instrumental mark or
// an empty answer does not, so being offline never hides the user's own text in these cases. With
// nothing local the remote answer passes through, failures included.
INSTANTIATE_TEST_SUITE_P(Cases, Preferred, testing::Values(
    PreferredCase{"serviceSyncedBeatsLocalPlain", plain(Source::tags), synced(Source::service), Kind::synced, Source::service},
    PreferredCase{"cachedSyncedBeatsLocalPlain", plain(Source::tags), synced(Source::cache), Kind::synced, Source::cache},
    PreferredCase{"localPlainBeatsServicePlain", plain(Source::tags), plain(Source::service), Kind::plain, Source::tags},
    PreferredCase{"localPlainWhenServiceFailed", plain(Source::tags), LyricsState::failed("offline"), Kind::plain, Source::tags},
    PreferredCase{"localPlainWhenServiceFoundNothing", plain(Source::tags), LyricsState::notFound(), Kind::plain, Source::tags},
    PreferredCase{"localPlainBeatsInstrumental", plain(Source::tags), LyricsState::instrumental().from(Source::service), Kind::plain, Source::tags},
    PreferredCase{"noLocalLyrics", LyricsState::notFound(), LyricsState::failed("offline"), Kind::failed, Source::none},
    PreferredCase{"noLocalLyricsServicePlain", LyricsState::notFound(), plain(Source::service), Kind::plain, Source::service}),
    [](const auto& info) { return std::string(info.param.name); });

// An instrumental state counts as an answer and keeps its source, while for notFound and failed
// the call to from leaves the source at none.
TEST(LyricsSource, IsKeptOnlyForStatesWithLyrics)
{
    EXPECT_EQ(LyricsState::instrumental().from(Source::cache).source, Source::cache);
    EXPECT_EQ(LyricsState::notFound().from(Source::service).source, Source::none);
    EXPECT_EQ(LyricsState::failed("x").from(Source::service).source, Source::none);
    // Since equality ignores the source, comparing whole states could not replace the separate
    // source checks above.
    EXPECT_EQ(synced(Source::file), synced(Source::service)) << "the same lyrics show the same wherever they came from";
}

} // namespace
