#include "ServiceURL.h"
#include "UserAgent.h"

#include <tunewisp/Version.h>

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* text;
    bool usable;
};

class ServiceUrlUsable : public ::testing::TestWithParam<UrlCase> {};

} // namespace

TEST_P(ServiceUrlUsable, AcceptsHttpsAndLoopbackHttpOnly)
{
    EXPECT_EQ(ServiceURL::usable(QString::fromUtf8(GetParam().text)).has_value(), GetParam().usable) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ServiceUrlUsable,
    ::testing::Values(UrlCase{"https://lrclib.net", true}, UrlCase{"https://lyrics.example:8443/mirror/", true},
                      UrlCase{"HTTPS://LYRICS.EXAMPLE", true}, UrlCase{"http://127.0.0.1:8080", true},
                      UrlCase{"http://127.3.4.5", true}, UrlCase{"http://[::1]:9000", true}, UrlCase{"http://localhost:9000", true},
                      UrlCase{"http://lyrics.example", false}, UrlCase{"http://192.168.1.2", false},
                      UrlCase{"ftp://lyrics.example", false}, UrlCase{"file:///tmp/lyrics", false},
                      UrlCase{"https://user:secret@lyrics.example", false}, UrlCase{"https://lyrics.example/?key=1", false},
                      UrlCase{"https://lyrics.example/#top", false}, UrlCase{"https://", false}, UrlCase{"lrclib.net", false},
                      UrlCase{"", false}, UrlCase{"https://exa mple.com", false}));

TEST(ServiceUrlChoice, EnvironmentOverridesTheSettingAndUnusableValuesFallBackWithAReport)
{
    const QUrl fallback = ServiceURL::defaultURL();
    EXPECT_EQ(fallback, QUrl("https://lrclib.net"));

    ServiceURL::Choice c = ServiceURL::choose({}, {});
    EXPECT_EQ(c.url, fallback);
    EXPECT_TRUE(c.problem.isEmpty());

    c = ServiceURL::choose({}, QStringLiteral("https://mirror.example"));
    EXPECT_EQ(c.url, QUrl("https://mirror.example"));
    EXPECT_TRUE(c.problem.isEmpty());

    c = ServiceURL::choose(QStringLiteral("http://127.0.0.1:5000"), QStringLiteral("https://mirror.example"));
    EXPECT_EQ(c.url, QUrl("http://127.0.0.1:5000"));

    c = ServiceURL::choose(QStringLiteral("http://mirror.example"), QStringLiteral("https://mirror.example"));
    EXPECT_EQ(c.url, fallback);
    EXPECT_TRUE(c.problem.contains("TUNEWISP_LYRICS_URL")) << c.problem.toStdString();
    EXPECT_TRUE(c.problem.contains("http://mirror.example")) << c.problem.toStdString();

    c = ServiceURL::choose({}, QStringLiteral("nonsense"));
    EXPECT_EQ(c.url, fallback);
    EXPECT_TRUE(c.problem.contains("lyricsServiceURL")) << c.problem.toStdString();
}

TEST(ServiceUrlConfigured, ReadsTheSettings)
{
    qunsetenv(ServiceURL::environmentVariable);
    MemorySettingsStore store;
    OverlaySettings settings(store);
    EXPECT_EQ(ServiceURL::configured(settings), ServiceURL::defaultURL());
    settings.setLyricsServiceURL(QStringLiteral("https://mirror.example"));
    EXPECT_EQ(ServiceURL::configured(settings), QUrl("https://mirror.example"));
    qputenv(ServiceURL::environmentVariable, "http://127.0.0.1:1");
    EXPECT_EQ(ServiceURL::configured(settings), QUrl("http://127.0.0.1:1"));
    qunsetenv(ServiceURL::environmentVariable);
}

TEST(UserAgent, NamesTheProgramItsVersionAndItsHomepage)
{
    EXPECT_EQ(userAgent(), QByteArray("Tunewisp/") + tunewisp::version + " (https://github.com/tunewisp/tunewisp)");
}
