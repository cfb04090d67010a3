/*
 * Checks how the names and places of lyrics files on disk are worked out from a track, an audio
 * path or a setting. Most of it is table-driven: a struct holds one row, a fixture carries it, and
 * a single test body makes the call and compares the whole result. The first field of a row
 * becomes the end of the test's name through the lambda, so it must be unique in its table and
 * made of letters, digits and underscores. Paths are handled as bytes, while titles, artists and
 * file names are text.
 */
#include "LocalLyricsNames.h"
#include "LocalText.h"
#include "LyricsFolders.h"

#include <gtest/gtest.h>

namespace {

struct SafeNameCase {
    const char* name;
    const char16_t* input;
    const char16_t* expected;
};

class FileNameSafe : public testing::TestWithParam<SafeNameCase> {};

TEST_P(FileNameSafe, ReplacesWhatAFileNameCannotHold)
{
    // Each forbidden character becomes one underscore and neighbours are not merged. Dots are
    // kept, so "../../etc/passwd" turns into ".._.._etc_passwd": with its slashes gone it can no
    // longer climb out of a folder.
    EXPECT_EQ(LocalLyricsNames::fileNameSafe(QString::fromUtf16(GetParam().input)), QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileNameSafe, testing::Values(
    SafeNameCase{"slash", u"AC/DC - Back in Black", u"AC_DC - Back in Black"},
    SafeNameCase{"traversal", u"../../etc/passwd", u".._.._etc_passwd"},
    SafeNameCase{"windowsReserved", u"What? \"Now\" <a|b> c:d e*f g\\h", u"What_ _Now_ _a_b_ c_d e_f g_h"},
    SafeNameCase{"controlCharacters", u"line\nbreak\ttab\x7f", u"line_break_tab_"},
    SafeNameCase{"unicodeStays", u"Beyoncé – Déjà Vu ☆", u"Beyoncé – Déjà Vu ☆"},
    SafeNameCase{"dotsStay", u"Mr. Brightside...", u"Mr. Brightside..."}),
    [](const auto& info) { return std::string(info.param.name); });

struct FolderNamesCase {
    const char* name;
    const char16_t* title;
    const char16_t* artist;
    // In the order they are to be tried; empty when no name can be built.
    QStringList expected;
};

class FolderFileNames : public testing::TestWithParam<FolderNamesCase> {};

TEST_P(FolderFileNames, TriesTheNamesAsTheTrackHasThemThenCleaned)
{
    // The lists are compared whole, so order and duplicates count. "Stay (feat. Justin Bieber)"
    // gives the full name first, then "The Kid LAROI - Stay.lrc" without the credit and the second
    // artist. When cleaning changes nothing, as for "Shine", the name appears once.
    EXPECT_EQ(LocalLyricsNames::folderFileNames(QString::fromUtf16(GetParam().title), QString::fromUtf16(GetParam().artist)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderFileNames, testing::Values(
    FolderNamesCase{"plain", u"Shine", u"Take That", {"Take That - Shine.lrc"}},
    FolderNamesCase{"remasterSuffix", u"Bohemian Rhapsody - Remastered 2011", u"Queen",
                    {"Queen - Bohemian Rhapsody - Remastered 2011.lrc", "Queen - Bohemian Rhapsody.lrc"}},
    FolderNamesCase{"featuringCredit", u"Stay (feat. Justin Bieber)", u"The Kid LAROI, Justin Bieber",
                    {"The Kid LAROI, Justin Bieber - Stay (feat. Justin Bieber).lrc", "The Kid LAROI - Stay.lrc"}},
    FolderNamesCase{"slashInBoth", u"Either/Or", u"AC/DC", {"AC_DC - Either_Or.lrc"}},
    FolderNamesCase{"noArtist", u"Shine", u"", {}},
    FolderNamesCase{"noTitle", u"", u"Take That", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BesideCase {
    const char* name;
    // Bytes rather than QString, because a file name need not be valid UTF-8: the lone \xe9 in the
    // last case would be lost in a conversion.
    QByteArray audio;
    QByteArray expected;
};

class LrcBeside : public testing::TestWithParam<BesideCase> {};

TEST_P(LrcBeside, ReplacesTheExtension)
{
    // A dot counts as the start of an extension only inside the last path component and not as its
    // first character. So "/music/v1.0/song" and "/music/.song" get ".lrc" appended, while "Mr.
    // Brightside.v2.mp3" loses just ".mp3".
    EXPECT_EQ(LocalLyricsNames::lrcBeside(GetParam().audio), GetParam().expected);
    // A song's text file is named the same way.
    QByteArray text = GetParam().expected;
    // Relies on the expected value of each row ending in the four bytes ".lrc"; a new row must
    // keep to that.
    text.replace(text.size() - 4, 4, ".txt");
    EXPECT_EQ(LocalLyricsNames::besideAs(GetParam().audio, ".txt"), text);
}

INSTANTIATE_TEST_SUITE_P(Cases, LrcBeside, testing::Values(
    BesideCase{"flac", "/music/a/song.flac", "/music/a/song.lrc"},
    BesideCase{"dotsInName", "/music/Mr. Brightside.v2.mp3", "/music/Mr. Brightside.v2.lrc"},
    BesideCase{"noExtension", "/music/song", "/music/song.lrc"},
    BesideCase{"dotInFolderOnly", "/music/v1.0/song", "/music/v1.0/song.lrc"},
    BesideCase{"hiddenFile", "/music/.song", "/music/.song.lrc"},
    BesideCase{"notUtf8", "/music/caf\xe9.ogg", "/music/caf\xe9.lrc"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtensionCase {
    const char* name;
    QByteArray entry;
    bool matches;
};

class LrcExtensionCase : public testing::TestWithParam<ExtensionCase> {};

// Where a song's own text file to sync from may be: beside it, then in each lyrics folder under
// the names the .lrc lookup reads there.
TEST(LocalText, PlacesBesideTheSongThenInEachFolder)
{
    TrackInfo track{"/0", "Song - Remastered 2011", "A, B", "Album", 200, {}};
    track.localPath = "/music/song.flac";
    // Folders are the outer order and names the inner one: both names are tried in /lyrics before
    // /more is looked at.
    EXPECT_EQ(LocalText::places(track, {"/lyrics", "/more"}),
              (QList<QByteArray>{"/music/song.txt", "/lyrics/A, B - Song - Remastered 2011.txt", "/lyrics/A - Song.txt",
                                 "/more/A, B - Song - Remastered 2011.txt", "/more/A - Song.txt"}));
    track.localPath.reset();
    EXPECT_EQ(LocalText::places(track, {}), QList<QByteArray>()) << "a stream without folders has none";
}

TEST_P(LrcExtensionCase, MatchesTheExtensionInAnyCaseAndTheNameExactly)
{
    // The base name is fixed to "Song", so the rows vary the directory entry alone.
    EXPECT_EQ(LocalLyricsNames::isLrcFor(GetParam().entry, "Song"), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, LrcExtensionCase, testing::Values(
    ExtensionCase{"lower", "Song.lrc", true},
    ExtensionCase{"upper", "Song.LRC", true},
    ExtensionCase{"mixed", "Song.Lrc", true},
    ExtensionCase{"otherNameCase", "song.lrc", false},
    ExtensionCase{"longerName", "Song 2.lrc", false},
    ExtensionCase{"otherExtension", "Song.txt", false},
    ExtensionCase{"extensionOnly", "Song.lrcx", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FoldersCase {
    const char* name;
    // No value means the key is never stored, which gives the default folder; a stored empty text
    // is a different case and gives no folders.
    std::optional<QVariant> value;
    QStringList expected;
};

class LyricsFoldersSetting : public testing::TestWithParam<FoldersCase> {};

TEST_P(LyricsFoldersSetting, ReadsListsAndTextWithTheHomeFolder)
{
    MemorySettingsStore store;
    if (GetParam().value)
        store.setValue(QStringLiteral("lyricsFolders"), *GetParam().value);
    // "~" and a leading "~/" become /home/u, and a single text is trimmed and read as one folder.
    // What is not absolute after that, such as "lyrics" or "~user/x", is dropped without affecting
    // the rest of the list.
    EXPECT_EQ(LyricsFolders::fromSetting(OverlaySettings(store).lyricsFolders(), "/home/u"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LyricsFoldersSetting, testing::Values(
    FoldersCase{"missing", std::nullopt, {"/home/u/.lyrics"}},
    FoldersCase{"list", QVariant(QStringList{"~/Lyrics", "/srv/lyrics", "~"}), {"/home/u/Lyrics", "/srv/lyrics", "/home/u"}},
    FoldersCase{"oneText", QVariant(QStringLiteral(" /data/lrc ")), {"/data/lrc"}},
    FoldersCase{"relativeDropped", QVariant(QStringList{"lyrics", "~user/x", "/ok"}), {"/ok"}},
    FoldersCase{"emptyTurnsOff", QVariant(QString()), {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
