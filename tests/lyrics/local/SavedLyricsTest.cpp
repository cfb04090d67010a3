// Lyrics saved as .lrc files and read back by the local lookup, as the next track change reads them.
#include "LocalLyrics.h"
#include "LrcSave.h"
#include "LrcWriter.h"
#include "LyricsParser.h"
#include "LyricsText.h"
#include "TestAudioFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Source = LyricsState::Source;

// A lyricsfile text: the service's word-timed form.
const QString wordTimed = QStringLiteral(R"(lines:
  - start_ms: 12000
    end_ms: 15500
    words:
      - text: Hello
        start_ms: 12000
      - text: " world"
        start_ms: 13200
  - start_ms: 16000
    text: No words here
  - start_ms: 20000
    end_ms: 22000
    words:
      - text: "Déjà "
        start_ms: 20000
      - text: "vu ☆"
        start_ms: 20750
)");

// The third line is a pause, which has to survive saving and reading as well.
const QString lineTimed = QStringLiteral("[00:18.50]We're no strangers to love\n[00:22.80]You know the rules\n[00:27.00]\n[00:31.25]And so do I\n");

// Bilingual LRC: a translation as a second line with the same time, word tags on the lines sung.
const QString bilingual = QStringLiteral("[00:12.00]<00:12.00>君の <00:12.60>名は<00:13.50>\n[00:12.00]Your name\n"
                                         "[00:14.00]<00:14.00>Untranslated <00:14.80>line\n"
                                         "[00:16.00]<00:16.00>さよなら\n[00:16.00]Goodbye\n[00:16.00]Sayonara\n");

// Does to the expected lines what the offset tag does on reading: starts, ends and words all shift
// by the same amount. Negative seconds move them later.
LyricLines movedEarlier(LyricLines lines, double seconds)
{
    for (LyricLine& line : lines) {
        line.start -= seconds;
        if (line.end)
            *line.end -= seconds;
        for (LyricWord& word : line.words)
            word.start -= seconds;
    }
    return lines;
}

// Returns void because the fatal assertions need it; a failed one leaves this helper but not the
// test that called it.
void expectSameLines(const LyricLines& read, const LyricLines& expected)
{
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].text, expected[i].text) << i;
        EXPECT_EQ(read[i].translation, expected[i].translation) << i;
        // A small tolerance, since subtracting an offset from a decimal time is not exact in
        // binary. The times in the cases are whole hundredths, so writing them loses nothing
        // beyond that.
        EXPECT_NEAR(read[i].start, expected[i].start, 1e-9) << i;
        EXPECT_EQ(read[i].end.has_value(), expected[i].end.has_value()) << i;
        // Both are checked before either is read; a one-sided end has already been reported by the
        // line above.
        if (read[i].end && expected[i].end) {
            EXPECT_NEAR(*read[i].end, *expected[i].end, 1e-9) << i;
        }
        ASSERT_EQ(read[i].words.size(), expected[i].words.size()) << i;
        for (qsizetype w = 0; w < read[i].words.size(); ++w) {
            EXPECT_NEAR(read[i].words[w].start, expected[i].words[w].start, 1e-9) << i << " " << w;
            EXPECT_EQ(read[i].words[w].charStart, expected[i].words[w].charStart) << i << " " << w;
            EXPECT_EQ(read[i].words[w].charCount, expected[i].words[w].charCount) << i << " " << w;
        }
    }
}

struct RoundTripCase {
    const char* name;
    LyricLines lines;
    bool wordSynced;
    bool localFile; // the track plays a local file (else a stream)
    // In seconds, positive for earlier, as LrcWriter::text takes it.
    double songOffset;
    // Where the lookup must say it found the lyrics: file for beside the song, folder for a lyrics
    // folder.
    Source source;
};

class SavedLyrics : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SavedLyrics, AreFoundFirstByTheNextLookup)
{
    const RoundTripCase& c = GetParam();
    QTemporaryDir root;
    const QString music = root.filePath(QStringLiteral("music"));
    const QStringList folders{root.filePath(QStringLiteral("lyrics")), root.filePath(QStringLiteral("more lyrics"))};
    // The first lyrics folder is deliberately not created, so the stream cases also need the write
    // to make it.
    ASSERT_TRUE(QDir().mkpath(music) && QDir().mkpath(folders[1]));
    // Other lyrics the lookup would find later in its order: the saved file must come first.
    ASSERT_TRUE(TestAudio::writeFile(folders[1] + QStringLiteral("/Rick Astley - Never Gonna Give You Up.lrc"), "[00:01.00]Older lyrics\n"));

    // Starts as a stream, with no local path; the local cases add one below.
    TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Never Gonna Give You Up"), QStringLiteral("Rick Astley"),
                    QStringLiteral("Whenever You Need Somebody"), 213.5, {}};
    if (c.localFile) {
        track.localPath = QFile::encodeName(music + QStringLiteral("/01 Never Gonna Give You Up.flac"));
        ASSERT_TRUE(TestAudio::makeFlac(QFile::decodeName(*track.localPath)));
    }
    // Beside the song the name follows the audio file, "01 " included. For a stream it is artist
    // and title in the first lyrics folder, ahead of the folder that holds the older lyrics.
    const std::optional<QByteArray> path = LrcSave::defaultPath(track, folders);
    ASSERT_TRUE(path);
    EXPECT_EQ(QFile::decodeName(*path), c.localFile ? music + QStringLiteral("/01 Never Gonna Give You Up.lrc")
                                                    : folders[0] + QStringLiteral("/Rick Astley - Never Gonna Give You Up.lrc"));

    const LrcTags tags{track.name, track.artist, track.album, track.duration};
    // A default Outcome stands for success. The false forbids replacing, which is fine here
    // because the temporary folder is new for each case.
    ASSERT_EQ(LrcSave::write(*path, LrcWriter::text(c.lines, tags, c.songOffset), false), LrcSave::Outcome{});

    // Nothing but the track and the folders is passed on, so the lookup has to find the saved file
    // by itself and prefer it to the older one.
    const LyricsState found = localLyrics(track, folders);
    EXPECT_EQ(kindName(found.kind), QStringLiteral("synced"));
    EXPECT_EQ(sourceName(found.source), sourceName(c.source));
    EXPECT_EQ(found.wordSynced, c.wordSynced);
    // The file holds the original times plus an offset tag, and reading applies the tag. With 0.3
    // the line saved at 12 s must come back at 11.7 s.
    expectSameLines(found.lines, movedEarlier(c.lines, c.songOffset));
}

// The expected lines come from the same parsers the program reads with, so a row checks that
// saving loses nothing, not that the parsing is right. Offsets of both signs are covered, and
// word-timed lyrics both beside a song and in a folder.
INSTANTIATE_TEST_SUITE_P(Cases, SavedLyrics, testing::Values(
    RoundTripCase{"wordSyncedBesideTheSong", LyricsParser::parseLyricsfile(wordTimed), true, true, 0, Source::file},
    RoundTripCase{"wordSyncedWithTheSongsOffset", LyricsParser::parseLyricsfile(wordTimed), true, true, 0.3, Source::file},
    RoundTripCase{"lineSyncedInTheLyricsFolder", LyricsParser::parseLRC(lineTimed), false, false, 0, Source::folder},
    RoundTripCase{"lineSyncedLater", LyricsParser::parseLRC(lineTimed), false, false, -1.25, Source::folder},
    RoundTripCase{"bilingualBesideTheSong", LyricsText::syncedLines(bilingual), true, true, 0, Source::file},
    RoundTripCase{"bilingualWithTheSongsOffset", LyricsText::syncedLines(bilingual), true, false, 0.5, Source::folder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingLyrics, NeverReplacesAFileUnasked)
{
    QTemporaryDir root;
    const QByteArray path = QFile::encodeName(root.filePath(QStringLiteral("new folder/song.lrc")));
    EXPECT_EQ(LrcSave::write(path, QStringLiteral("[00:01.00]first\n"), false), LrcSave::Outcome{}) << "the folder is made";
    // The refusal has its own kind, distinct from a failure, and the read below proves that the
    // first text is untouched.
    EXPECT_EQ(LrcSave::write(path, QStringLiteral("[00:01.00]second\n"), false).kind, LrcSave::Outcome::Kind::exists);
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[00:01.00]first\n"));
    // Closed before the file is replaced and opened again afterwards, so that the second read sees
    // the new content and starts at the beginning.
    file.close();
    EXPECT_EQ(LrcSave::write(path, QStringLiteral("[00:01.00]Déjà\n"), true), LrcSave::Outcome{});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QStringLiteral("[00:01.00]Déjà\n").toUtf8()) << "replaced, in UTF-8";
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("new folder"))).entryList(QDir::Files), QStringList{QStringLiteral("song.lrc")})
        << "no temporary file left";

    // Replacing is allowed here, so the refusal cannot be the one for an existing file: a folder
    // is a failure with a reason.
    const LrcSave::Outcome onAFolder = LrcSave::write(QFile::encodeName(root.path()), QStringLiteral("x"), true);
    EXPECT_EQ(onAFolder.kind, LrcSave::Outcome::Kind::failed);
    EXPECT_TRUE(onAFolder.reason.contains(QStringLiteral("is a folder"))) << onAFolder.reason.toStdString();
    // A lone \xe9 is not valid UTF-8 and does not survive the way through QString. Saving must
    // fail rather than write under another name.
    EXPECT_EQ(LrcSave::write(QFile::encodeName(root.path()) + "/caf\xe9.lrc", QStringLiteral("x"), false).kind, LrcSave::Outcome::Kind::failed)
        << "a name Qt cannot write";
}

} // namespace

// The round trip compares with the parsed bilingual text itself, so it would still pass if the
// parser dropped every translation. This pins down what that text contains.
TEST(SavingLyrics, TheBilingualCasesCarryTranslations)
{
    const LyricLines lines = LyricsText::syncedLines(bilingual);
    // Six lines of text make three lyric lines, as those with an equal time are merged.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].translation, QStringLiteral("Your name"));
    EXPECT_TRUE(lines[1].translation.isEmpty());
    // Two further lines at the same time are joined into one translation with " / ".
    EXPECT_EQ(lines[2].translation, QStringLiteral("Goodbye / Sayonara"));
    EXPECT_FALSE(lines[0].words.isEmpty());
}
