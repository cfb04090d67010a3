/*
 * Runs the artwork command on covers generated in a temporary folder or served by a local HTTP
 * server, and checks its exit code, output and messages. Solid covers pin down the whole JSON
 * line, a photograph-like one the backdrop file, and a table of bad arguments the failures. The
 * tests prepare their input first, then run the command and look at what it printed or wrote.
 */
#include "CliRunner.h"
#include "LocalHttpServer.h"
#include "TestCovers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ReferenceCover {
    const char* name;
    QColor color;
    const char* json;
};

class CliArtworkReference : public ::testing::TestWithParam<ReferenceCover> {};

} // namespace

// PNG is lossless, so the command reads exactly the given colour. The cover is not square, so
// swapped sides would show: a blurred width of 180 goes with a height of 180 * 48 / 64 = 135.
TEST_P(CliArtworkReference, PrintsTheExpectedColours)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cover.png"));
    ASSERT_TRUE(TestCovers::solid(GetParam().color, 64, 48).save(file));
    const CliResult r = runCli({"artwork", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(GetParam().json) + u'\n');
}

// The name of a case becomes the suffix of its test name, so it must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Covers, CliArtworkReference,
    ::testing::Values(
        ReferenceCover{"black", Qt::black, R"({"accent":[0.51,0.4,0.95],"brightness":0,"width":64,"height":48,"blurredWidth":180,"blurredHeight":135})"},
        ReferenceCover{"white", Qt::white, R"({"accent":[1,0.615,0.615],"brightness":1,"width":64,"height":48,"blurredWidth":180,"blurredHeight":135})"},
        ReferenceCover{"red", QColor(255, 0, 0), R"({"accent":[1,0,0],"brightness":0.2126,"width":64,"height":48,"blurredWidth":180,"blurredHeight":135})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliArtwork, WritesTheBlurredBackdrop)
{
    QTemporaryDir dir;
    const QString cover = dir.filePath(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(TestCovers::photographLike(640).save(cover, "JPG", 90));
    const QString backdrop = dir.filePath(QStringLiteral("backdrop.png"));
    const CliResult r = runCli({"artwork", cover, "--write-blurred", backdrop});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage written(backdrop);
    EXPECT_EQ(written.size(), QSize(180, 180));
    // A blur that mixed in transparent pixels from beyond the border would leave this corner below
    // 255.
    EXPECT_EQ(written.pixelColor(0, 0).alpha(), 255);
}

TEST(CliArtwork, DownloadsAUrl)
{
    LocalHttpServer server;
    // JPEG is lossy, so the test compares only the sizes at the end of the JSON, not the colours.
    // The handler captures this array by reference, so it must outlive the requests.
    const QByteArray cover = TestCovers::encoded(TestCovers::solid(QColor(255, 0, 0), 300, 300), "JPG", 95);
    server.setHandler([&](const LocalHttpServer::Request& request) {
        return request.path == u"/cover.jpg" ? LocalHttpServer::Response{200, cover, "image/jpeg"}
                                              : LocalHttpServer::Response{404, "<html><body>Not Found</body></html>", "text/html"};
    });
    const CliResult found = runCliServing({"artwork", server.baseUrl().toString() + QStringLiteral("/cover.jpg")});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_TRUE(found.out.contains(QStringLiteral(R"("width":300,"height":300,"blurredWidth":180,"blurredHeight":180})"))) << found.out.toStdString();

    // The 404 reply has an HTML body, which must not be taken for a cover: nothing goes to
    // standard output and exactly one line to standard error.
    const CliResult missing = runCliServing({"artwork", server.baseUrl().toString() + QStringLiteral("/gone.jpg")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_EQ(missing.err.count(u'\n'), 1) << missing.err.toStdString();
}

namespace {

struct ArtworkErrorCase {
    const char* name;
    QStringList args; // "{dir}" is replaced with a temporary folder holding page.html and cover.png
    int exitCode;
};

class CliArtworkErrors : public ::testing::TestWithParam<ArtworkErrorCase> {};

} // namespace

TEST_P(CliArtworkErrors, GiveAOneLineMessageAndTheirExitCode)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Not an image</body></html>");
    // Closing flushes the buffered text, so the command finds the whole page on disk.
    page.close();
    ASSERT_TRUE(TestCovers::solid(Qt::red).save(dir.filePath(QStringLiteral("cover.png"))));
    QStringList args = GetParam().args;
    args.replaceInStrings(QStringLiteral("{dir}"), dir.path());

    EXPECT_ONE_LINE_ERROR(runCli(args), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliArtworkErrors,
    ::testing::Values(ArtworkErrorCase{"noSource", {"artwork"}, 64},
                      ArtworkErrorCase{"twoSources", {"artwork", "{dir}/cover.png", "{dir}/page.html"}, 64},
                      ArtworkErrorCase{"missingFile", {"artwork", "{dir}/missing.png"}, 2},
                      ArtworkErrorCase{"notAnImage", {"artwork", "{dir}/page.html"}, 1},
                      ArtworkErrorCase{"unusableUrl", {"artwork", "http:///cover.png"}, 1},
                      ArtworkErrorCase{"unwritableBackdrop", {"artwork", "{dir}/cover.png", "--write-blurred", "{dir}/no/such/folder/b.png"}, 2},
                      ArtworkErrorCase{"backdropWithoutImageSuffix", {"artwork", "{dir}/cover.png", "--write-blurred", "{dir}/b.txt"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });
