#include "FloaterContent.h"
#include "ViewPrinters.h"

#include <gtest/gtest.h>

namespace {

using K = FloaterContent::Kind;
using S = PlaybackState;

const TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Blue Monday"), QStringLiteral("New Order"), {}, 449, {}};
const QString spotify = QStringLiteral("Spotify");

const StatusMessage permission{QStringLiteral("Let Tunewisp see Spotify"),
                               QStringLiteral("Open the menu \u203A Open Automation Settings\u2026")};
const StatusMessage notOpen{QStringLiteral("Spotify isn\u2019t open"), QStringLiteral("Lyrics show up as soon as something plays")};
const StatusMessage nothing{QStringLiteral("Nothing playing"), QStringLiteral("Press play in Spotify")};
const StatusMessage finding{QStringLiteral("Blue Monday"), QStringLiteral("Finding lyrics\u2026"), true};

struct ContentCase {
    const char* name;
    std::optional<TrackInfo> track;
    PlaybackState state;
    bool needsPermission;
    LyricsState lyrics;
    FloaterContent content;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class Content : public ::testing::TestWithParam<ContentCase> {};

FloaterContent message(StatusMessage m) { return {K::message, std::move(m), {}}; }
FloaterContent noLyrics(const char* reason) { return {K::noLyrics, {}, QString::fromUtf8(reason)}; }

const LyricsState synced = LyricsState::synced({LyricLine{0, 1, {}, QStringLiteral("Line"), {}}}, false);

} // namespace

TEST_P(Content, IsTheFirstThatApplies)
{
    const ContentCase& c = GetParam();
    EXPECT_EQ(floaterContent(c.track, c.state, c.needsPermission, c.lyrics, spotify), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Content,
    ::testing::Values(
        ContentCase{"permission beats not running", std::nullopt, S::notRunning, true, {}, message(permission)},
        ContentCase{"permission beats nothing playing", std::nullopt, S::stopped, true, {}, message(permission)},
        ContentCase{"permission hides synced lyrics", track, S::playing, true, synced, message(permission)},
        ContentCase{"not running with an old track", track, S::notRunning, false, synced, message(notOpen)},
        ContentCase{"no track", std::nullopt, S::playing, false, synced, message(nothing)},
        ContentCase{"paused while lyrics load", track, S::paused, false, LyricsState::loading(), message(finding)},
        ContentCase{"playing before the lookup starts", track, S::playing, false, LyricsState::idle(), message(finding)}));

INSTANTIATE_TEST_SUITE_P(
    Lyrics, Content,
    ::testing::Values(ContentCase{"synced", track, S::playing, false, synced, {K::lyrics, {}, {}}},
                      ContentCase{"plain", track, S::stopped, false, LyricsState::plain(), noLyrics("Lyrics aren\u2019t synced")},
                      ContentCase{"instrumental", track, S::playing, false, LyricsState::instrumental(), noLyrics("Instrumental")},
                      ContentCase{"not found", track, S::paused, false, LyricsState::notFound(), noLyrics("No lyrics")},
                      ContentCase{"failed", track, S::playing, false, LyricsState::failed(QStringLiteral("HTTP 503")),
                                  noLyrics("Lyrics offline")}));

TEST(StatusMessage, NamesThePlayer)
{
    struct Case {
        const char* setting;
        const char* permissionTitle;
        const char* notRunningTitle;
        const char* nothingSubtitle;
    };
    for (const Case& c : {Case{"spotify", "Let Tunewisp see Spotify", "Spotify isn\u2019t open", "Press play in Spotify"},
                          Case{"", "Let Tunewisp see Spotify", "Spotify isn\u2019t open", "Press play in Spotify"},
                          Case{"any", "Let Tunewisp see your music player", "Your music player isn\u2019t open",
                               "Press play in your music player"},
                          Case{"vlc", "Let Tunewisp see Vlc", "Vlc isn\u2019t open", "Press play in Vlc"}}) {
        SCOPED_TRACE(c.setting);
        const QString name = playerDisplayName(QString::fromUtf8(c.setting));
        EXPECT_EQ(statusMessage(true, S::playing, track, name).title, QString::fromUtf8(c.permissionTitle));
        EXPECT_EQ(statusMessage(false, S::notRunning, track, name).title, QString::fromUtf8(c.notRunningTitle));
        EXPECT_EQ(statusMessage(false, S::stopped, std::nullopt, name).subtitle, QString::fromUtf8(c.nothingSubtitle));
    }
}
