#include "AppleScriptList.h"
#include "AppleScriptText.h"

#include <gtest/gtest.h>

namespace {

AppleScriptItem text(const char* value) { return {.text = QString::fromUtf8(value)}; }
AppleScriptItem number(double value) { return {.number = value}; }
const AppleScriptItem neither{};

struct ListCase {
    const char* name;
    const char* answer;
    AppleScriptList expected;
};

class AppleScriptListParsing : public testing::TestWithParam<ListCase> {};

TEST_P(AppleScriptListParsing, ReadsSourceFormAnswers)
{
    EXPECT_EQ(AppleScript::parseList(QString::fromUtf8(GetParam().answer)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppleScriptListParsing, testing::Values(
    ListCase{"quick", "{\"playing\", 12.345, \"spotify:track:abc\"}\n", {text("playing"), number(12.345), text("spotify:track:abc")}},
    ListCase{"stopped", "{\"stopped\"}", {text("stopped")}},
    ListCase{"empty", "{}", {}},
    ListCase{"integerAndExponent", "{1, -2, 1.5E+3, 2.0E-2}", {number(1), number(-2), number(1500), number(0.02)}},
    ListCase{"escapes", R"({"say \"hi\"", "back\\slash", "tab\there"})", {text("say \"hi\""), text("back\\slash"), text("tab\there")}},
    ListCase{"commaAndBraceInText", R"({"a, b", "{c}"})", {text("a, b"), text("{c}")}},
    ListCase{"unicode", "{\"Beyoncé – Halo\", \"東京\"}", {text("Beyoncé – Halo"), text("東京")}},
    ListCase{"track", R"({"spotify:track:x", "Song", "Artist", "Album", 215000, ""})",
             {text("spotify:track:x"), text("Song"), text("Artist"), text("Album"), number(215000), text("")}},
    ListCase{"otherValues", "{missing value, {1, \"}\"}, true, «class utf8», \"x\"}", {neither, neither, neither, neither, text("x")}},
    ListCase{"badNumber", "{12abc, \"x\"}", {neither, text("x")}},
    ListCase{"notAList", "\"playing\"", {}},
    ListCase{"nothing", "", {}},
    ListCase{"unterminatedList", "{\"playing\", 1", {}},
    ListCase{"unterminatedText", "{\"playing", {}},
    ListCase{"trailingText", "{\"a\"} extra", {}},
    ListCase{"missingComma", "{\"a\" \"b\"}", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* output;
    int expected;
};

class AppleScriptErrorNumber : public testing::TestWithParam<ErrorCase> {};

TEST_P(AppleScriptErrorNumber, ReadsTheTrailingNumber)
{
    EXPECT_EQ(AppleScript::errorNumber(QString::fromUtf8(GetParam().output)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppleScriptErrorNumber, testing::Values(
    ErrorCase{"27:73: execution error: Not authorized to send Apple events to Spotify. (-1743)", -1743},
    ErrorCase{"0:78: execution error: Spotify got an error: AppleEvent timed out. (-1712)\n", -1712},
    ErrorCase{"execution error: Can't get current track. (-1728) ", -1728},
    ErrorCase{"syntax error: A identifier can't go after this identifier. (-2740)", -2740},
    ErrorCase{"odd error (42)", 42},
    ErrorCase{"no number here", 0},
    ErrorCase{"fractional (-17.43)", 0},
    ErrorCase{"not a number (abc)", 0},
    ErrorCase{"too big (99999999999999)", 0},
    ErrorCase{"(-1743) then more text", 0},
    ErrorCase{"", 0}));

TEST(AppleScriptCommands, EachCommandHasItsWordAndScript)
{
    using PlayerCommand::Command;
    struct Case {
        Command command;
        const char* word;
    };
    for (const Case& c : {Case{Command::playPause, "playpause"}, Case{Command::next, "next track"}, Case{Command::previous, "previous track"}}) {
        EXPECT_EQ(AppleScript::commandWord(c.command), QString::fromLatin1(c.word));
        EXPECT_EQ(AppleScript::commandScript(c.command),
                  QStringLiteral("with timeout of 3 seconds\ntell application id \"com.spotify.client\" to %1\nend timeout").arg(c.word));
    }
}

} // namespace
