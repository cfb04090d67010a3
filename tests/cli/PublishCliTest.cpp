// tunewisp-cli publish against a loopback service that hands out real challenges and checks the
// tokens.
#include "ChallengeService.h"
#include "CliRunner.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test begins with its own folder and with
// a service that has recorded nothing.
class PublishCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(lrc());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A positive offset makes the lines come earlier: 5.50 s less 250 ms is 00:05.25, and
        // 12.75 s becomes 00:12.50. The file is flushed and closed when SetUp returns, before a
        // test runs the command.
        file.write("[ti:Shine]\n[offset:+250]\n[00:05.50]<00:05.50>Come <00:06.00>on\n[00:12.75]Shine\n");
    }

    QString lrc() const { return folder.filePath(QStringLiteral("shine.lrc")); }

    // A complete, valid command line for the loopback service. It leaves out --yes, so the command
    // asks for confirmation unless a test adds that in extra.
    QStringList args(const QStringList& extra = {}) const
    {
        return QStringList{"publish", "--file", lrc(), "--title", "Shine", "--artist", "Take That", "--album", "Beautiful World",
                           "--duration", "212", "--base-url", service.baseUrl().toString()}
            + extra;
    }

    // Deleted with its contents when the fixture goes, together with the files the tests write
    // into it.
    QTemporaryDir folder;
    ChallengeService service;
};

// What the command prints of these lyrics: the offset applied, the word tags gone.
const QString payload = QStringLiteral("Title:    Shine\nArtist:   Take That\nAlbum:    Beautiful World\nDuration: 212 s\n"
                                       "Synced lyrics:\n[00:05.25]Come on\n[00:12.50]Shine\nPlain lyrics:\nCome on\nShine\n");

} // namespace

TEST_F(PublishCli, PrintsThePayloadAndPublishesItWithYes)
{
    const CliResult r = runCliServing(args({"--yes"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Standard output holds the payload and nothing else; the progress and the result go to
    // standard error.
    EXPECT_EQ(r.out, payload);
    EXPECT_TRUE(r.err.contains(u"finding the proof of work (about 0.0 million hashes)")) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("published to %1\n").arg(service.baseUrl().toString()))) << r.err.toStdString();
    // An assertion, not an expectation, because the next line reads element 0.
    ASSERT_EQ(service.published.size(), 1);
    const QJsonObject body = service.published[0];
    EXPECT_EQ(body.value("trackName").toString(), QStringLiteral("Shine"));
    EXPECT_EQ(body.value("albumName").toString(), QStringLiteral("Beautiful World"));
    EXPECT_EQ(body.value("duration").toDouble(), 212);
    EXPECT_EQ(body.value("syncedLyrics").toString(), QStringLiteral("[00:05.25]Come on\n[00:12.50]Shine\n"));
    // The plain text ends without a newline, unlike the synced lyrics above.
    EXPECT_EQ(body.value("plainLyrics").toString(), QStringLiteral("Come on\nShine"));
}

TEST_F(PublishCli, AsksFirstAndSendsNothingWhenTheAnswerIsNo)
{
    // The empty array stands for input that ends without an answer, which must count as no, just
    // like "n".
    for (const QByteArray& answer : {QByteArray("n\n"), QByteArray()}) {
        const CliResult r = runCliServing(args(), QProcessEnvironment::systemEnvironment(), answer);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_EQ(r.out, payload);
        // The question ends without a newline, so the refusal follows on the same line. The answer
        // comes from standard input and is not echoed here.
        EXPECT_EQ(r.err, QStringLiteral("Publish these lyrics to %1? [y/N] tunewisp-cli: not published\n").arg(service.baseUrl().toString()));
    }
    // Not even a challenge may be requested before the user agrees. This has to be checked before
    // the run below, which does contact the service.
    EXPECT_TRUE(service.server.requests().isEmpty());
    const CliResult yes = runCliServing(args(), QProcessEnvironment::systemEnvironment(), "y\n");
    EXPECT_EQ(yes.exitCode, 0) << yes.err.toStdString();
    // One in total: the two refused runs added nothing.
    EXPECT_EQ(service.published.size(), 1);
}

TEST_F(PublishCli, ARefusalSaysTheServicesMessage)
{
    // Refuses only the publish request. Returning nullopt leaves other requests to the service's
    // usual answers, so the command still gets a real challenge and reaches the publish step.
    service.answerFirst([](const LocalHttpServer::Request& request) -> std::optional<LocalHttpServer::Response> {
        if (request.path == u"/api/publish")
            return LocalHttpServer::Response{400, R"({"message":"The provided publish token is incorrect","name":"IncorrectPublishTokenError"})"};
        return std::nullopt;
    });
    const CliResult r = runCliServing(args({"--yes"}));
    EXPECT_EQ(r.exitCode, 2);
    // The text comes from the "message" field of the JSON reply, with the HTTP status and the host
    // added by the command; the "name" field is not shown.
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("tunewisp-cli: not published: The provided publish token is incorrect (HTTP 400 from 127.0.0.1:%1)\n")
                                   .arg(service.baseUrl().port())))
        << r.err.toStdString();
}

TEST_F(PublishCli, BadInputGivesAOneLineMessageAndItsExitCode)
{
    QFile plain(folder.filePath(QStringLiteral("plain.lrc")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("Just words\nwithout times\n");
    plain.close();
    // Exit code 64 is for wrong or missing options, 2 for a file that cannot be used. An empty
    // --album is accepted and only leaving it out is an error: noTitle and tooShort pass "" and
    // fail for other reasons. In tooShort the last line starts at 12.75 s, or 12.50 s after the
    // offset, which is past the 10 s given.
    const struct {
        const char* name;
        QStringList args;
        int code;
        // Null where the exact wording is not checked; the exit code and the one-line form still
        // are.
        const char* message;
    } cases[] = {
        {"noTitle", {"publish", "--file", lrc(), "--artist", "A", "--album", "", "--duration", "200"}, 64, "tunewisp-cli: publish needs --title\n"},
        {"noAlbum", {"publish", "--file", lrc(), "--title", "T", "--artist", "A", "--duration", "200"}, 64, "tunewisp-cli: publish needs --album\n"},
        {"badDuration", {"publish", "--file", lrc(), "--title", "T", "--artist", "A", "--album", "", "--duration", "long"}, 64,
         "tunewisp-cli: --duration needs the song's length in seconds, more than 0\n"},
        {"notAFile", {"publish", "--file", folder.filePath("gone.lrc"), "--title", "T", "--artist", "A", "--album", "", "--duration", "200"}, 2, nullptr},
        {"noTimedLines", {"publish", "--file", plain.fileName(), "--title", "T", "--artist", "A", "--album", "", "--duration", "200"}, 2, nullptr},
        {"tooShort", {"publish", "--file", lrc(), "--title", "T", "--artist", "A", "--album", "", "--duration", "10"}, 2,
         "tunewisp-cli: these lyrics cannot be published: a line starts at 00:12.50, after the song's end at 00:10.00\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCliServing(c.args);
        EXPECT_ONE_LINE_ERROR(r, c.code);
        if (c.message) {
            EXPECT_EQ(r.err, QString::fromUtf8(c.message)) << c.name;
        }
    }
    EXPECT_TRUE(service.server.requests().isEmpty());
}
