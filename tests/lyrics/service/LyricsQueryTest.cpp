/*
 * Pins down how a track becomes request data for the lyrics service: title and artist are trimmed
 * to what a search needs, the duration is rounded, and the results are put into item lists and
 * joined into a URL. Title and artist rules are tables of input and expected text run through
 * parameterized tests. The item tests compare whole lists, so a changed order or an extra item
 * fails as surely as a wrong value. Nothing here needs a server or an event loop.
 */
#include "LyricsQuery.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

using LyricsQuery::Items;

namespace {

// The name becomes the last part of the test name, so it must be unique within its table and hold
// only letters, digits and underscores. The texts are UTF-16 literals to suit QString::fromUtf16.
struct TextCase {
    const char* name;
    const char16_t* input;
    const char16_t* expected;
};

class CleanTitle : public ::testing::TestWithParam<TextCase> {};
class PrimaryArtist : public ::testing::TestWithParam<TextCase> {};

// Fills TrackInfo by position: id, name, artist, album, duration, then a defaulted last field.
// Reordering those fields would silently swap the texts.
TrackInfo track(const QString& name, const QString& artist, const QString& album, double duration)
{
    return {QStringLiteral("spotify:track:x"), name, artist, album, duration, {}};
}

} // namespace

TEST_P(CleanTitle, DropsSuffixesAndFeaturingCredits)
{
    EXPECT_EQ(LyricsQuery::cleanTitle(QString::fromUtf16(GetParam().input)), QString::fromUtf16(GetParam().expected));
}

// The first row must lose two parts, the dash suffix and the bracketed credit. "Rock With You" and
// "(Remix)" mark the limits: "with" counts only inside brackets, and brackets without a credit
// stay. The last row ends in a no-break space, so trimming has to cover more than ASCII white
// space.
INSTANTIATE_TEST_SUITE_P(
    RealTitles, CleanTitle,
    ::testing::Values(TextCase{"dashThenFeaturing", u"Song - Live at Wembley (feat. X)", u"Song"},
                      TextCase{"remasterSuffix", u"Bohemian Rhapsody - Remastered 2011", u"Bohemian Rhapsody"},
                      TextCase{"withCredit", u"Señorita (with Camila Cabello)", u"Señorita"},
                      TextCase{"bracketedFt", u"Stay [ft. Justin Bieber]", u"Stay"},
                      TextCase{"capitalFeat", u"Bad Guy (Feat. Someone)", u"Bad Guy"},
                      TextCase{"featWithoutDot", u"Old Town Road (feat Billy Ray Cyrus) ", u"Old Town Road"},
                      TextCase{"otherBracketsStay", u"Hello (Remix)", u"Hello (Remix)"},
                      TextCase{"withInsideTitleStays", u"Rock With You", u"Rock With You"},
                      TextCase{"tabsTrimmed", u"\tMr. Brightside\u00a0", u"Mr. Brightside"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrimaryArtist, TakesTheFirstNameOfTheCredit)
{
    EXPECT_EQ(LyricsQuery::primaryArtist(QString::fromUtf16(GetParam().input)), QString::fromUtf16(GetParam().expected));
}

// The cut falls at the earliest separator, so "A & B, C" gives "A" and not "A & B". Unlike in
// titles, "feat." is no separator here.
INSTANTIATE_TEST_SUITE_P(
    RealArtists, PrimaryArtist,
    ::testing::Values(TextCase{"ampersandThenComma", u"A & B, C", u"A"}, TextCase{"duo", u"Simon & Garfunkel", u"Simon"},
                      TextCase{"commaList", u" Calvin Harris, Dua Lipa", u"Calvin Harris"}, TextCase{"single", u"Adele", u"Adele"},
                      TextCase{"featStays", u"Daft Punk feat. Pharrell", u"Daft Punk feat. Pharrell"}, TextCase{"empty", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LyricsQueryDuration, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(LyricsQuery::wholeSeconds(215.5), QStringLiteral("216"));
    EXPECT_EQ(LyricsQuery::wholeSeconds(215.49), QStringLiteral("215"));
    EXPECT_EQ(LyricsQuery::wholeSeconds(2.5), QStringLiteral("3"));
    EXPECT_EQ(LyricsQuery::wholeSeconds(0), QStringLiteral("0"));
    // Rounding -0.4 gives a negative zero, which must not be printed as "-0".
    EXPECT_EQ(LyricsQuery::wholeSeconds(-0.4), QStringLiteral("0"));
    EXPECT_EQ(LyricsQuery::wholeSeconds(3600 * 10 + 0.5), QStringLiteral("36001"));
    // Values that are not finite have no whole seconds and give an empty text, which exactItems
    // then leaves out of its list.
    EXPECT_EQ(LyricsQuery::wholeSeconds(std::nan("")), QString());
    EXPECT_EQ(LyricsQuery::wholeSeconds(INFINITY), QString());
}

TEST(LyricsQueryExact, SendsTheFourItemsInOrderWithoutEmptyValues)
{
    EXPECT_EQ(LyricsQuery::exactItems(track("Shine", "Take That", "Beautiful World", 212.6)),
              Items({{"track_name", "Shine"}, {"artist_name", "Take That"}, {"album_name", "Beautiful World"}, {"duration", "213"}}));
    // A zero duration is still sent, because its text "0" is not empty; the empty album is
    // dropped.
    EXPECT_EQ(LyricsQuery::exactItems(track("Shine", "Take That", "", 0)),
              Items({{"track_name", "Shine"}, {"artist_name", "Take That"}, {"duration", "0"}}));
    EXPECT_EQ(LyricsQuery::exactItems(track("Shine", "", "", std::nan(""))), Items({{"track_name", "Shine"}}));
}

TEST(LyricsQuerySearch, TriesTitleWithArtistThenOneQuery)
{
    // Title and artist are reduced first, to "Song" and "A". The first variant sends them as
    // separate items, the second joins them with a space into one q value.
    EXPECT_EQ(LyricsQuery::searchVariants(track("Song - Live at Wembley (feat. X)", "A & B, C", "", 200)),
              QList<Items>({{{"track_name", "Song"}, {"artist_name", "A"}}, {{"q", "Song A"}}}));
    // Without an artist the two-item variant is dropped altogether, not sent with a title alone.
    EXPECT_EQ(LyricsQuery::searchVariants(track("Song (feat. X)", "", "", 200)), QList<Items>({{{"q", "Song"}}}));
}

TEST(LyricsQueryUrl, JoinsThePathAndKeepsEveryValueIntact)
{
    // These values hold the characters that carry meaning in a URL, such as & + = ? # and /. The
    // literal "%20" must come back as those three characters and not as a space.
    const Items items{{"track_name", "Rock & Roll + More = Fun?"}, {"artist_name", "Sigur Rós #1"}, {"q", "a/b c%20"}};
    // The bases cover no trailing slash, a bare slash, and a path of its own that ends in a slash.
    for (const char* base : {"https://lyrics.example", "https://lyrics.example/", "https://lyrics.example/mirror/"}) {
        const QUrl url = LyricsQuery::url(QUrl(base), "/api/search", items);
        EXPECT_TRUE(url.path().endsWith("/api/search")) << url.toString().toStdString();
        // Plainly appending "/api/search" to a base that ends in a slash would give a double
        // slash.
        EXPECT_FALSE(url.path().contains("//")) << url.toString().toStdString();
        // A server that reads "+" as a space must still get the plus sign.
        EXPECT_FALSE(url.query(QUrl::FullyEncoded).contains(u'+')) << url.toString().toStdString();
        const QUrlQuery query(url);
        QList<QPair<QString, QString>> decoded = query.queryItems(QUrl::FullyDecoded);
        EXPECT_EQ(decoded, items);
    }
    // The base path is kept in front of the added one, and an empty item list leaves no trailing
    // "?".
    EXPECT_EQ(LyricsQuery::url(QUrl("https://lyrics.example/mirror"), "/api/get", {}).toString(), QStringLiteral("https://lyrics.example/mirror/api/get"));
}
