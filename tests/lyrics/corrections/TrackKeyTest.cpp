/*
 * Checks how trackKey reduces a TrackInfo to a key of folded title, folded first artist and length
 * in whole seconds, so that one song reported in different ways compares equal. track() builds the
 * inputs with a fixed album, and text() turns an optional key into a readable string. The first
 * test pins exact keys and the tracks that get none. The second builds keys for two tracks and
 * compares them with ==, covering both pairs that must match and pairs that must stay apart.
 */
#include "TrackKey.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TrackInfo track(const char16_t* title, const char16_t* artist, double seconds, const char* id = "spotify:track:1")
{
    return {QString::fromLatin1(id), QString::fromUtf16(title), QString::fromUtf16(artist), QStringLiteral("Album"), seconds, {}};
}

// A missing key becomes "(none)", so one string comparison covers keys and missing keys alike and
// a failure prints the differing parts.
std::string text(const std::optional<TrackKey>& key)
{
    if (!key)
        return "(none)";
    return (key->title + u'|' + key->artist + u'|' + QString::number(key->seconds)).toStdString();
}

} // namespace

TEST(TrackKey, FoldedTitleFirstArtistAndWholeSeconds)
{
    struct Case {
        TrackInfo track;
        std::optional<TrackKey> key;
    };
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Seconds round to the nearest whole number: 449.4 gives 449 and 215.5 gives 216. NaN and
    // negative lengths become 0 without costing the track its key, and an empty artist is allowed,
    // but a title that is empty or folds to nothing gives no key.
    const Case cases[] = {
        {track(u"Blue Monday", u"New Order", 449.4), TrackKey{"blue monday", "new order", 449}},
        {track(u"Song - Remastered 2011", u"A, B", 215.5), TrackKey{"song", "a", 216}},
        {track(u"Crazy in Love (feat. JAY-Z)", u"Beyoncé & JAY-Z", 236), TrackKey{"crazy in love", "beyonce", 236}},
        {track(u"(Intro)", u"", 0), TrackKey{"intro", "", 0}}, // all in brackets: the title itself
        {track(u"Song", u"Artist", notANumber), TrackKey{"song", "artist", 0}},
        {track(u"Song", u"Artist", -3), TrackKey{"song", "artist", 0}},
        {track(u"", u"Artist", 200), std::nullopt},
        {track(u"?!", u"Artist", 200), std::nullopt}, // nothing left once folded
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(trackKey(c.track)), text(c.key)) << c.track.name.toStdString();
}

TEST(TrackKey, TheSameSongAcrossPlayersAndSpellings)
{
    struct Case {
        const char* name;
        TrackInfo a;
        TrackInfo b;
        bool same;
    };
    // Lengths in the matching pairs round to the same second: 449.0 and 448.6 both give 449, 236.2
    // and 235.8 both give 236.
    const Case cases[] = {
        {"another player's id", track(u"Blue Monday", u"New Order", 449.0, "spotify:track:1"),
         track(u"Blue Monday", u"New Order", 449.0, "/org/mpd/Track/7"), true},
        {"a remaster suffix and a re-rip's length", track(u"Blue Monday", u"New Order", 449.0),
         track(u"Blue Monday - 2015 Remaster", u"New Order", 448.6), true},
        {"case, accents and featuring credits", track(u"Crazy in Love (feat. Jay-Z)", u"Beyoncé, JAY-Z", 236.2),
         track(u"CRAZY IN LOVE", u"Beyonce feat. Jay Z", 235.8), true},
        {"full-width letters", track(u"ＳＯＮＧ", u"ａｒｔｉｓｔ", 200), track(u"Song", u"Artist", 200), true},
        {"apostrophes and punctuation", track(u"Don’t Stop Me Now!", u"Queen", 209), track(u"Dont Stop Me Now", u"Queen", 209), true},
        {"another artist", track(u"Hurt", u"Nine Inch Nails", 373), track(u"Hurt", u"Johnny Cash", 373), false},
        {"another title", track(u"Song", u"Artist", 200), track(u"Songbird", u"Artist", 200), false},
        {"a live version of another length", track(u"Song", u"Artist", 200), track(u"Song - Live", u"Artist", 260), false},
    };
    for (const Case& c : cases) {
        const std::optional<TrackKey> a = trackKey(c.a);
        const std::optional<TrackKey> b = trackKey(c.b);
        // Both keys are dereferenced below, so the test has to stop here if either is missing.
        ASSERT_TRUE(a && b) << c.name;
        EXPECT_EQ(*a == *b, c.same) << c.name << ": " << text(a) << " against " << text(b);
    }
}
