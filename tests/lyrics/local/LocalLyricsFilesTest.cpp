// The user's own lyrics read from real files: .lrc files beside the audio, a lyrics folder,
// tags written with TagLib, and broken files.
#include "LocalLyrics.h"
#include "TestAudioFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

using Kind = LyricsState::Kind;
using Source = LyricsState::Source;
using namespace TestAudio;

// The folder where the playing file lies and the lyrics folder.
struct Folders {
    QString music;
    QString lyrics;
    // Names are read as UTF-8, so a file name with other bytes cannot be built here and goes
    // through writeByBytes.
    QString inMusic(const char* name) const { return music + u'/' + QString::fromUtf8(name); }
    QString inLyrics(const char* name) const { return lyrics + u'/' + QString::fromUtf8(name); }
};

// One situation on disk and the lyrics it must lead to. make sets up the files in folders that
// already exist, and the remaining members describe the track and the expected result.
struct FilesCase {
    const char* name;
    // Returns false when a file could not be made, which ends the test there instead of letting a
    // missing file pass for a lookup result.
    std::function<bool(const Folders&)> make;
    QByteArray playing; // file name in the music folder; empty for a track without a local file
    const char16_t* title;
    const char16_t* artist;
    Kind kind;
    Source source;
    // For plain lyrics this is the first line of the text; with notFound it is not looked at.
    const char16_t* firstLine; // of synced lyrics
};

class LocalLyricsFiles : public testing::TestWithParam<FilesCase> {};

// QTemporaryDir cannot name files whose names are not UTF-8, so they are removed by their bytes.
void removeFilesByBytes(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        // Taking only regular files leaves out the entries for the folder itself and its parent,
        // and subfolders such as the one named song.lrc.
        if (entry->d_type == DT_REG)
            ::unlink((folder + '/' + entry->d_name).constData());
    }
    ::closedir(dir);
}

// Runs one case: make the folders, let the case fill them, describe the track and compare what
// localLyrics finds. Files lie under a temporary root of their own, so cases cannot see each
// other's lyrics.
TEST_P(LocalLyricsFiles, FindTheFirstSyncedLyricsInOrder)
{
    QTemporaryDir root;
    const Folders folders{root.filePath("music"), root.filePath("lyrics")};
    ASSERT_TRUE(QDir().mkpath(folders.music) && QDir().mkpath(folders.lyrics));
    ASSERT_TRUE(GetParam().make(folders));

    TrackInfo track{"/0", QString::fromUtf16(GetParam().title), QString::fromUtf16(GetParam().artist), "Album", 200, {}};
    // The path is put together as bytes, because a name like caf\xe9.flac would not survive a trip
    // through QString. Without a playing file, localPath stays as it was and only the folders can
    // give lyrics.
    if (!GetParam().playing.isEmpty())
        track.localPath = QFile::encodeName(folders.music) + '/' + GetParam().playing;
    // The first folder is never created, so every lookup also shows that a missing folder is
    // passed over and the next one is still searched.
    const LyricsState state = localLyrics(track, {root.filePath("missing"), folders.lyrics});

    // Comparing names instead of enum values makes a failure readable.
    EXPECT_EQ(kindName(state.kind), kindName(GetParam().kind));
    EXPECT_EQ(sourceName(state.source), sourceName(GetParam().source));
    if (GetParam().kind == Kind::synced) {
        // constFirst needs a list that is not empty, so this check has to be fatal.
        ASSERT_FALSE(state.lines.isEmpty());
        EXPECT_EQ(state.lines.constFirst().text, QString::fromUtf16(GetParam().firstLine));
    }
    if (GetParam().kind == Kind::plain) {
        EXPECT_EQ(state.plainText.section(u'\n', 0, 0), QString::fromUtf16(GetParam().firstLine)) << "the text is kept";
    }
    // Only the music folder needs this, since the file with a name that is not UTF-8 is written
    // there. It must run before root goes out of scope and removes the rest.
    removeFilesByBytes(QFile::encodeName(folders.music));
}

// The three texts begin with different words, Beside, Folder and Tagged, so the first line found
// tells which source won.
const QByteArray besideLyrics = "[00:01.00]Beside\n[00:02.00]Second\n";
const QByteArray folderLyrics = "[00:01.00]Folder\n";
const QString tagLyrics = QStringLiteral("[00:01.00]Tagged\n[00:03.00]Again\n");

// The audio file is made without lyrics in its tags, so the .lrc is the only source unless the
// case adds more. Its content is passed as bytes to let cases test decoding: Latin-1 text must be
// recognised, while a file cut off inside its last character must still read as UTF-8, with Café
// intact in its first line.
bool flacWithLrc(const Folders& f, const char* lrcName, const QByteArray& lrc)
{
    return makeFlac(f.inMusic("song.flac")) && writeFile(f.inMusic(lrcName), lrc);
}

// Every byte of a literal, NULs included.
template <qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    // N counts the closing NUL, hence the minus one. Building a QByteArray from the pointer alone
    // would stop at the first NUL and keep just three bytes of the UTF-16 case.
    return QByteArray(literal, N - 1);
}

// A file name that is not UTF-8, written by its bytes.
bool writeByBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure, as does a file that could not be opened.
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close comes first in the condition so that it runs even when the write failed; with written
    // in front, the descriptor would stay open. After a failed open, close fails too and the
    // result is false.
    return ::close(fd) == 0 && written;
}

// Synced lyrics are taken from the .lrc beside the audio first, then from the lyrics folder, then
// from the tags. In the folder the name is "artist - title.lrc", with a slash turned into an
// underscore, so AC/DC is looked up as AC_DC. In the traversal case the artist x/../../up would,
// taken literally, lead to "up - Shine.lrc" above the lyrics folder; x is created because such a
// path resolves only if x exists. Literals are split after \0 because a following digit would join
// the escape.
INSTANTIATE_TEST_SUITE_P(Cases, LocalLyricsFiles, testing::Values(
    FilesCase{"lrcBesideFlac", [](const Folders& f) { return flacWithLrc(f, "song.lrc", besideLyrics); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Beside"},
    FilesCase{"upperCaseExtension", [](const Folders& f) { return flacWithLrc(f, "song.LRC", besideLyrics); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Beside"},
    FilesCase{"besideBeatsFolderAndTags", [](const Folders& f) {
                  // All three sources are present, so only the order of the search decides.
                  return flacWithLrc(f, "song.lrc", besideLyrics) && addFlacLyrics(f.inMusic("song.flac"), tagLyrics)
                      && writeFile(f.inLyrics("Take That - Shine.lrc"), folderLyrics);
              }, "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Beside"},
    FilesCase{"folderWithoutLocalFile", [](const Folders& f) { return writeFile(f.inLyrics("Take That - Shine.lrc"), folderLyrics); },
              "", u"Shine", u"Take That", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"folderBeatsTags", [](const Folders& f) {
                  return makeFlac(f.inMusic("song.flac")) && addFlacLyrics(f.inMusic("song.flac"), tagLyrics)
                      && writeFile(f.inLyrics("Take That - Shine.lrc"), folderLyrics);
              }, "song.flac", u"Shine", u"Take That", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"folderCleanedTitle", [](const Folders& f) { return writeFile(f.inLyrics("Queen - Bohemian Rhapsody.lrc"), folderLyrics); },
              "", u"Bohemian Rhapsody - Remastered 2011", u"Queen", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"folderSlashReplaced", [](const Folders& f) { return writeFile(f.inLyrics("AC_DC - Back in Black.lrc"), folderLyrics); },
              "", u"Back in Black", u"AC/DC", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"traversalStaysInTheFolder", [](const Folders& f) {
                  // Unchanged, the name would lead from the lyrics folder through x to the folder above it.
                  return QDir(f.lyrics).mkdir("x") && writeFile(f.lyrics + "/../up - Shine.lrc", folderLyrics);
              }, "", u"Shine", u"x/../../up", Kind::notFound, Source::none, u""},
    FilesCase{"flacSyncedTags", [](const Folders& f) { return makeFlac(f.inMusic("song.flac")) && addFlacLyrics(f.inMusic("song.flac"), tagLyrics); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::tags, u"Tagged"},
    FilesCase{"flacPlainTags", [](const Folders& f) { return makeFlac(f.inMusic("song.flac")) && addFlacLyrics(f.inMusic("song.flac"), "Just words\nMore words"); },
              "song.flac", u"Shine", u"Take That", Kind::plain, Source::tags, u"Just words"},
    FilesCase{"folderSyncedBeatsPlainTags", [](const Folders& f) {
                  return makeFlac(f.inMusic("song.flac")) && addFlacLyrics(f.inMusic("song.flac"), "Just words")
                      && writeFile(f.inLyrics("Take That - Shine.lrc"), folderLyrics);
              }, "song.flac", u"Shine", u"Take That", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"mp3Sylt", [](const Folders& f) {
                  // The entries are given out of order and the earlier one starts with a line
                  // break; the expected first line, First, needs both sorting by time and removing
                  // that break.
                  return makeMp3(f.inMusic("song.mp3")) && addMp3SyncedLyrics(f.inMusic("song.mp3"), {{2.5, "Later"}, {0.5, "\nFirst"}});
              }, "song.mp3", u"Shine", u"Take That", Kind::synced, Source::tags, u"First"},
    FilesCase{"mp3UsltWithLrc", [](const Folders& f) { return makeMp3(f.inMusic("song.mp3")) && addMp3UnsyncedLyrics(f.inMusic("song.mp3"), tagLyrics); },
              "song.mp3", u"Shine", u"Take That", Kind::synced, Source::tags, u"Tagged"},
    FilesCase{"mp3UsltPlain", [](const Folders& f) { return makeMp3(f.inMusic("song.mp3")) && addMp3UnsyncedLyrics(f.inMusic("song.mp3"), "Just words"); },
              "song.mp3", u"Shine", u"Take That", Kind::plain, Source::tags, u"Just words"},
    FilesCase{"latin1Lrc", [](const Folders& f) { return flacWithLrc(f, "song.lrc", "[00:01.00]D\xe9j\xe0 vu\n"); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Déjà vu"},
    FilesCase{"utf16Lrc", [](const Folders& f) { return flacWithLrc(f, "song.lrc", bytes("\xff\xfe[\0" "0\0" "0\0" ":\0" "0\0" "1\0" "]\0" "H\0" "i\0")); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Hi"},
    FilesCase{"truncatedLrc", [](const Folders& f) { return flacWithLrc(f, "song.lrc", "[00:01.00]Caf\xc3\xa9\n[00:02.00]Caf\xc3"); },
              "song.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Café"},
    FilesCase{"binaryLrcSkipped", [](const Folders& f) {
                  // The literal is split after \x7f because E is a hex digit and would be read as
                  // part of the escape. The damaged file must not end the search: the folder is
                  // still tried.
                  return flacWithLrc(f, "song.lrc", bytes("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\x80[0").repeated(100))
                      && writeFile(f.inLyrics("Take That - Shine.lrc"), folderLyrics);
              }, "song.flac", u"Shine", u"Take That", Kind::synced, Source::folder, u"Folder"},
    FilesCase{"emptyLrcSkipped", [](const Folders& f) { return flacWithLrc(f, "song.lrc", "[00:01.00]\n[ar:Nobody]\n"); },
              "song.flac", u"Shine", u"Take That", Kind::notFound, Source::none, u""},
    FilesCase{"oversizedLrcSkipped", [](const Folders& f) {
                  // The timed line is valid and the padding alone is maxBytes long, so the file is
                  // over the limit by the 14 bytes of that line. Size is thus the only reason to
                  // skip it.
                  return flacWithLrc(f, "song.lrc", "[00:01.00]Big\n" + QByteArray(LyricsText::maxBytes, ' '));
              }, "song.flac", u"Shine", u"Take That", Kind::notFound, Source::none, u""},
    FilesCase{"folderNamedLikeLrcSkipped", [](const Folders& f) { return makeFlac(f.inMusic("song.flac")) && QDir(f.music).mkdir("song.lrc"); },
              "song.flac", u"Shine", u"Take That", Kind::notFound, Source::none, u""},
    FilesCase{"audioFileGone", [](const Folders&) { return true; },
              "gone.flac", u"Shine", u"Take That", Kind::notFound, Source::none, u""},
    FilesCase{"notUtf8FileName", [](const Folders& f) { return writeByBytes(QFile::encodeName(f.music) + "/caf\xe9.lrc", besideLyrics); },
              "caf\xe9.flac", u"Shine", u"Take That", Kind::synced, Source::file, u"Beside"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
