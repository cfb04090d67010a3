/*
 * Turns timed lyric lines and song details into the body to publish, and checks what is wrong with
 * it before it is sent. The lines become two texts: one with a time stamp on each line, one with
 * the words alone. The faults are found in the finished payload and not in the lines, so the tests
 * can spoil a field and ask again.
 */
#include "PublishPayload.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Lines without text stand at the start, in the middle and at the end, since plain lyrics treat
// these places differently. The first sung line also has an end and word times.
LyricLines lines()
{
    LyricLine gap{0, 1, std::nullopt, QString(), {}};
    LyricLine first{1, 12.5, 14.0, QStringLiteral("Hello world"), {{0.0, 0, 5}, {0.4, 6, 5}}};
    LyricLine blank{2, 20, std::nullopt, QString(), {}};
    LyricLine second{3, 21.25, std::nullopt, QStringLiteral("Second line"), {}};
    LyricLine outro{4, 30, std::nullopt, QString(), {}};
    return {gap, first, blank, second, outro};
}

} // namespace

TEST(PublishPayload, TakesLineTimesWithoutWordsAndTheWordsAsPlainLyrics)
{
    const PublishPayload payload = PublishPayload::fromLines(QStringLiteral(" Shine "), QStringLiteral("Take That"), QStringLiteral("Beautiful World"), 212,
                                                             lines());
    EXPECT_EQ(payload.trackName, QStringLiteral("Shine"));
    // Lines without text keep their stamps, while the end at 14.0 and the word times are left out.
    EXPECT_EQ(payload.syncedLyrics, QStringLiteral("[00:01.00]\n[00:12.50]Hello world\n[00:20.00]\n[00:21.25]Second line\n[00:30.00]\n"));
    // The empty lines at both ends are dropped; the one in the middle stays as a blank line
    // between the two sung ones.
    EXPECT_EQ(payload.plainLyrics, QStringLiteral("Hello world\n\nSecond line"));
    EXPECT_EQ(payload.problem(), QString());

    const QJsonObject body = QJsonDocument::fromJson(payload.json()).object();
    // QJsonObject gives its keys sorted, so this checks which fields there are, not the order they
    // were written in.
    EXPECT_EQ(body.keys(), (QStringList{"albumName", "artistName", "duration", "plainLyrics", "syncedLyrics", "trackName"}));
    EXPECT_EQ(body.value("duration").toDouble(), 212);
    EXPECT_EQ(body.value("syncedLyrics").toString(), payload.syncedLyrics);
}

TEST(PublishPayload, SaysWhyItWouldBeFiledWrong)
{
    const PublishPayload good = PublishPayload::fromLines(QStringLiteral("Shine"), QStringLiteral("Take That"), QString(), 212, lines());
    EXPECT_EQ(good.problem(), QString()) << "an album may be empty";
    EXPECT_EQ(good.fault(), PublishPayload::Fault::none);
    using enum PublishPayload::Fault;
    // Each case changes one field, so just one fault can be the answer. A lone line break is not
    // empty but still has no words. With a length of 25 the line at 21.25 fits, and the one at 30
    // is reported although it has no text.
    const struct {
        const char* name;
        std::function<void(PublishPayload&)> spoil;
        PublishPayload::Fault fault;
        const char* problem;
    } cases[] = {
        {"noTitle", [](PublishPayload& p) { p.trackName.clear(); }, noTitle, "the song has no title"},
        {"noArtist", [](PublishPayload& p) { p.artistName.clear(); }, noArtist, "the song has no artist"},
        {"noLength", [](PublishPayload& p) { p.duration = 0; }, noLength, "the song has no length"},
        {"noWords", [](PublishPayload& p) { p.plainLyrics = QStringLiteral("\n"); }, noWords, "the lyrics have no words"},
        {"noTimes", [](PublishPayload& p) { p.syncedLyrics = QStringLiteral("just words"); }, noTimedLines, "the lyrics have no timed lines"},
        {"tooShort", [](PublishPayload& p) { p.duration = 25; }, lineAfterEnd, "a line starts at 00:30.00, after the song's end at 00:25.00"},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so that one case's damage does not reach the next.
        PublishPayload spoiled = good;
        c.spoil(spoiled);
        EXPECT_EQ(spoiled.fault(), c.fault) << c.name;
        EXPECT_EQ(spoiled.problem(), QString::fromUtf8(c.problem)) << c.name;
    }
}
