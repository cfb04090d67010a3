/*
 * Covers the two steps from a service answer to something that can be shown: decoding JSON into a
 * record, and choosing a lyrics state from that record. The decoding tests require exact types,
 * keep absent fields apart from false or zero ones, and send records through encoding and back.
 * The state tests then follow the order of preference from the instrumental flag through word
 * timing and line timing to plain text, and end at not found.
 */
#include "LyricsRecord.h"
#include "RecordState.h"
#include "ServiceTestSupport.h"

#include <QJsonObject>

#include <gtest/gtest.h>

TEST(LyricsRecordJson, DecodesEveryFieldAndIgnoresUnknownKeys)
{
    // The id is 2^53 + 1, which a double cannot hold: a parser that goes through double would
    // return 9007199254740992.
    const std::optional<LyricsRecord> r = decodeRecord(QByteArray(R"({
        "id": 9007199254740993, "trackName": "Shine", "artistName": "Take That", "albumName": "Beautiful World",
        "duration": 212.5, "instrumental": false, "hasWordSync": true, "plainLyrics": "p", "syncedLyrics": "[00:01.00]s",
        "lyricsfile": "lines: []", "checked": 1700000000, "somethingNew": [1, 2]})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 9007199254740993LL) << "ids keep all 64 bits";
    EXPECT_EQ(r->trackName, QStringLiteral("Shine"));
    EXPECT_EQ(r->artistName, QStringLiteral("Take That"));
    EXPECT_EQ(r->albumName, QStringLiteral("Beautiful World"));
    EXPECT_EQ(r->duration, 212.5);
    EXPECT_EQ(r->instrumental, false);
    EXPECT_EQ(r->hasWordSync, true);
    EXPECT_EQ(r->plainLyrics, QStringLiteral("p"));
    EXPECT_EQ(r->syncedLyrics, QStringLiteral("[00:01.00]s"));
    EXPECT_EQ(r->lyricsfile, QStringLiteral("lines: []"));
    EXPECT_EQ(r->checked, 1700000000);
}

TEST(LyricsRecordJson, NullAndMissingAreAbsentAndStayOutWhenEncoded)
{
    const std::optional<LyricsRecord> r = decodeRecord(QByteArray(R"({"trackName": "Shine", "instrumental": null, "duration": 212})"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->instrumental);
    EXPECT_FALSE(r->id);
    EXPECT_EQ(r->duration, 212.0) << "integer durations are accepted";
    // Absent fields must be left out and not written as null, so only two keys remain. QJsonObject
    // lists them in sorted order.
    EXPECT_EQ(QJsonDocument::fromJson(encodeRecord(*r)).object().keys(), QStringList({"duration", "trackName"}));
}

TEST(LyricsRecordJson, EncodingRoundTrips)
{
    LyricsRecord full = ServiceTest::syncedRecord();
    full.id = -9007199254740993LL;
    // The sum is 0.30000000000000004, which comes back equal only if the number is written with
    // full precision.
    full.duration = 0.1 + 0.2;
    // False here and zero for checked below are values, not absences; they must survive the round
    // trip as present.
    full.hasWordSync = false;
    full.lyricsfile = QStringLiteral("lines:\n  - text: \"é\"");
    full.checked = 0;
    full.albumName = QStringLiteral("Whenever You Need Somebody");
    EXPECT_EQ(decodeRecord(encodeRecord(full)), full);
    EXPECT_EQ(decodeRecord(encodeRecord(LyricsRecord())), LyricsRecord());
}

struct BadJson {
    const char* name;
    const char* json;
};

class LyricsRecordRejects : public ::testing::TestWithParam<BadJson> {};

TEST_P(LyricsRecordRejects, AValueOfTheWrongType)
{
    EXPECT_FALSE(decodeRecord(QByteArray(GetParam().json)));
}

// Nothing is converted to fit: 1 is not a flag, "212" is not a number, and 1e30 does not fit a
// 64-bit id. A single record inside an array is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, LyricsRecordRejects,
    ::testing::Values(BadJson{"textDuration", R"({"duration": "212"})"}, BadJson{"numberTitle", R"({"trackName": 5})"},
                      BadJson{"numberFlag", R"({"instrumental": 1})"}, BadJson{"textFlag", R"({"hasWordSync": "true"})"},
                      BadJson{"fractionalId", R"({"id": 1.5})"}, BadJson{"hugeId", R"({"id": 1e30})"},
                      BadJson{"objectLyrics", R"({"syncedLyrics": {}})"}, BadJson{"array", R"([{"id": 1}])"},
                      BadJson{"notJson", "<html>busy</html>"}, BadJson{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LyricsRecordJson, OneBadElementDiscardsTheWholeList)
{
    // The fallback is an empty list, so a failed decode would give 0 and not 2.
    EXPECT_EQ(decodeRecords(R"([{"id": 1}, {"id": 2}])").value_or(QList<LyricsRecord>()).size(), 2);
    EXPECT_FALSE(decodeRecords(R"([{"id": 1}, {"duration": "3:32"}])"));
    EXPECT_FALSE(decodeRecords(R"([{"id": 1}, 7])"));
    EXPECT_FALSE(decodeRecords(R"({"id": 1})"));
    // Here the fallback holds one record, so a failed decode would give 1 and cannot pass for the
    // empty list.
    EXPECT_EQ(decodeRecords("[]").value_or(QList<LyricsRecord>{{}}).size(), 0);
}

namespace {

// Has a single line, while the LRC text of the synced record gives two, so the number of lines
// shows which source was used.
const char* const wordTimedLyricsfile = "lines:\n"
                                        "  - start_ms: 1000\n"
                                        "    end_ms: 2500\n"
                                        "    words:\n"
                                        "      - text: Hi\n"
                                        "        start_ms: 1000\n";

} // namespace

TEST(RecordState, NamesItsRecordSoItsLyricsCanBeReported)
{
    EXPECT_EQ(stateFrom(ServiceTest::syncedRecord()).recordId, 1);
    EXPECT_EQ(stateFrom(ServiceTest::plainRecord()).recordId, 2);
    EXPECT_EQ(stateFrom(LyricsRecord{}).recordId, std::nullopt) << "no lyrics, no record to report";
    // Marking a state with another source must keep its record id.
    EXPECT_EQ(stateFrom(ServiceTest::syncedRecord()).from(LyricsState::Source::cache).recordId, 1);
}

TEST(RecordState, InstrumentalFlagWinsOverLyrics)
{
    LyricsRecord r = ServiceTest::syncedRecord();
    r.instrumental = true;
    EXPECT_EQ(stateFrom(r), LyricsState::instrumental());
}

TEST(RecordState, WordTimingComesFromTheLyricsfile)
{
    LyricsRecord r = ServiceTest::syncedRecord();
    // Both the flag and the file are set here; the next test shows that the flag without the file
    // gives no word timing.
    r.hasWordSync = true;
    r.lyricsfile = QString::fromLatin1(wordTimedLyricsfile);
    const LyricsState state = stateFrom(r);
    ASSERT_TRUE(state.isSynced());
    EXPECT_TRUE(state.wordSynced);
    ASSERT_EQ(state.lines.size(), 1);
    EXPECT_EQ(state.lines[0].text, QStringLiteral("Hi"));
}

TEST(RecordState, FallsBackStepByStep)
{
    // Claims word timing but has no file to take it from, so the state falls back to the two LRC
    // lines.
    LyricsRecord wordFlagWithoutFile = ServiceTest::syncedRecord();
    wordFlagWithoutFile.hasWordSync = true;
    const LyricsState lrc = stateFrom(wordFlagWithoutFile);
    ASSERT_TRUE(lrc.isSynced());
    EXPECT_EQ(lrc.lines.size(), 2);
    EXPECT_FALSE(lrc.wordSynced);

    LyricsRecord emptyLyricsfile = wordFlagWithoutFile;
    emptyLyricsfile.lyricsfile = QString();
    EXPECT_EQ(stateFrom(emptyLyricsfile), lrc);

    // Word tags inside the LRC text do not make the state word synced.
    LyricsRecord lrcWithWordTags = ServiceTest::syncedRecord(QStringLiteral("[00:01.00]<00:01.00>Hi <00:01.50>there"));
    EXPECT_FALSE(stateFrom(lrcWithWordTags).wordSynced);

    // Synced text without a single time tag is passed over in favour of the plain lyrics.
    LyricsRecord untimedLrc = ServiceTest::plainRecord();
    untimedLrc.syncedLyrics = QStringLiteral("no tags here");
    EXPECT_EQ(stateFrom(untimedLrc), LyricsState::plain(QStringLiteral("We're no strangers to love"))) << "with its text";

    // A single space is still text: it is kept as plain lyrics and not trimmed down to not found.
    LyricsRecord whiteSpacePlain;
    whiteSpacePlain.plainLyrics = QStringLiteral(" ");
    EXPECT_EQ(stateFrom(whiteSpacePlain), LyricsState::plain(QStringLiteral(" ")));

    // Both fields are present but hold no text, which must end the same way as a record without
    // them.
    LyricsRecord emptyTexts;
    emptyTexts.syncedLyrics = QString();
    emptyTexts.plainLyrics = QString();
    EXPECT_EQ(stateFrom(emptyTexts), LyricsState::notFound());
    EXPECT_EQ(stateFrom(LyricsRecord()), LyricsState::notFound());
}
