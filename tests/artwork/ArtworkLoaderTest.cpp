/*
 * Checks how Artwork::load turns a URL text into a cover with its blurred backdrop, or into an
 * absent result. Covers come from a LocalHttpServer living inside the test or from files in a
 * temporary directory, so the outcome does not depend on the network. Most tests go through
 * loadAndWait, which runs an event loop until the callback arrives and also checks the callback's
 * thread and timing. The parameterised tests pair an input with the expected outcome, and the last
 * test starts two loads before waiting for either.
 */
#include "Artwork.h"
#include "LocalHttpServer.h"
#include "TestCovers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct LoadResult {
    bool completed = false;
    bool completedOnMainThread = false;
    // Set when the callback runs inside the call to load, which loadAndWait counts as a failure.
    bool completedBeforeLoadReturned = false;
    std::optional<ArtworkBundle> bundle;
};

// Makes the asynchronous load look synchronous to a test. Besides returning the bundle, it holds
// each load to the same contract: the callback comes, on the main thread, and not before load has
// returned. An absent bundle is a valid completion here, and the caller decides whether it was
// expected.
LoadResult loadAndWait(const QString& urlText)
{
    LoadResult result;
    bool returned = false;
    QEventLoop loop;
    Artwork::load(urlText, [&](std::optional<ArtworkBundle> bundle) {
        result.completed = true;
        result.completedOnMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        // The flag `returned` is still false if load calls back directly, which is how an early
        // completion is told from a later one.
        result.completedBeforeLoadReturned = !returned;
        result.bundle = std::move(bundle);
        loop.quit();
    });
    returned = true;
    // A quit() before exec() has no effect, so waiting after an early completion would last until
    // the timer fires.
    if (!result.completed) {
        // Ends the wait after 30 seconds, so a load that never completes fails the test instead of
        // hanging it.
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(result.completed) << "no completion for " << urlText.toStdString();
    EXPECT_TRUE(result.completedOnMainThread);
    EXPECT_FALSE(result.completedBeforeLoadReturned);
    return result;
}

// Builds a raw PBM, which stores one bit per pixel with rows padded to whole bytes. At 7072 × 7072
// a row takes (7072 + 7) / 8 = 884 bytes, so some 50 million pixels fit in about 6.25 MB. The
// qsizetype factor makes the product 64 bits wide.
QByteArray pbm(int width, int height)
{
    return "P4\n" + QByteArray::number(width) + ' ' + QByteArray::number(height) + '\n' + QByteArray((width + 7) / 8 * qsizetype(height), '\x55');
}

const QByteArray notFoundPage = "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>";

} // namespace

namespace {

struct UnusableCase {
    const char* name;
    QString text; // "{base}" is replaced with the server's host and port
};

class UnusableUrl : public ::testing::TestWithParam<UnusableCase> {};

} // namespace

TEST_P(UnusableUrl, GivesAbsentWithoutARequest)
{
    LocalHttpServer server;
    QString text = GetParam().text;
    // Cases with the placeholder point at the running server, so a request wrongly made for them
    // would show up in requests().
    text.replace(QStringLiteral("{base}"), server.baseUrl().authority());
    EXPECT_FALSE(Artwork::artworkUrl(text));
    // Unusable text must still complete through the callback, later and on the main thread, as
    // loadAndWait checks.
    const LoadResult result = loadAndWait(text);
    EXPECT_FALSE(result.bundle);
    EXPECT_TRUE(server.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, UnusableUrl,
                         ::testing::Values(UnusableCase{"empty", ""}, UnusableCase{"blank", "   "}, UnusableCase{"words", "no cover here"},
                                           UnusableCase{"otherScheme", "ftp://{base}/cover.jpg"},
                                           UnusableCase{"playerImageId", "spotify:image:ab67616d0000b273"},
                                           UnusableCase{"httpWithoutHost", "http:///cover.jpg"},
                                           UnusableCase{"relativeFile", "file:cover.jpg"},
                                           UnusableCase{"fileOnAnotherHost", "file://{base}/cover.jpg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArtworkUrl, AcceptsHttpHttpsAndLocalFiles)
{
    // The last text shows that blanks around a URL are tolerated, whereas blanks alone are refused
    // above.
    for (const char* text : {"https://i.example.com/image/ab67616d", "http://127.0.0.1:8080/c.png", "file:///home/me/Music/cover.jpg",
                             "  https://example.com/padded.jpg  "})
        EXPECT_TRUE(Artwork::artworkUrl(QString::fromUtf8(text))) << text;
}

namespace {

struct HttpCase {
    const char* name;
    int status;
    // A function rather than the bytes, so a large body is built only while its own case runs.
    QByteArray (*body)();
    QByteArray contentType;
    QSize coverSize; // empty when absent is expected
};

class HttpCover : public ::testing::TestWithParam<HttpCase> {};

} // namespace

TEST_P(HttpCover, IsDownloadedAndProcessedOrAbsent)
{
    const HttpCase& c = GetParam();
    LocalHttpServer server;
    const QByteArray body = c.body();
    server.setHandler([&](const LocalHttpServer::Request&) { return LocalHttpServer::Response{c.status, body, c.contentType}; });
    const LoadResult result = loadAndWait(server.baseUrl().toString() + QStringLiteral("/image/ab67616d0000b273"));

    // One load makes exactly one request, even when the answer is an error. The assertion also
    // guards the indexing below.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/image/ab67616d0000b273"));
    // A default QSize is -1 × -1, which isEmpty() reports as empty, so {} in the list means
    // absent.
    if (c.coverSize.isEmpty()) {
        EXPECT_FALSE(result.bundle);
        return;
    }
    ASSERT_TRUE(result.bundle);
    EXPECT_EQ(result.bundle->image.size(), c.coverSize);
    EXPECT_EQ(result.bundle->blurred.width(), 180);
}

// The status and the bytes both count: a valid PNG sent with status 500 is absent, and so is HTML
// sent with 200. A missing content type does no harm as long as the bytes decode. The oversize
// image has 7072 × 7072 = 50,013,184 pixels, just over the 50 megapixel limit.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpCover,
    ::testing::Values(
        HttpCase{"jpegCover", 200, [] { return TestCovers::encoded(TestCovers::photographLike(640), "JPG", 90); }, "image/jpeg", {640, 640}},
        HttpCase{"pngWithoutContentType", 200, [] { return TestCovers::encoded(TestCovers::solid(Qt::red, 300, 200), "PNG"); }, "", {300, 200}},
        HttpCase{"notFoundWithHtml", 404, [] { return notFoundPage; }, "text/html", {}},
        HttpCase{"okWithHtml", 200, [] { return notFoundPage; }, "text/html", {}},
        HttpCase{"serverErrorWithAnImage", 500, [] { return TestCovers::encoded(TestCovers::solid(Qt::red), "PNG"); }, "image/png", {}},
        HttpCase{"emptyBody", 200, [] { return QByteArray(); }, "image/jpeg", {}},
        HttpCase{"oversizeImage", 200, [] { return pbm(7072, 7072); }, "image/x-portable-bitmap", {}},
        HttpCase{"overTheDownloadCap", 200, [] { return QByteArray(Artwork::maxDownloadBytes + 1, 'x'); }, "image/jpeg", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFile, ReadsALocalCover)
{
    QTemporaryDir dir;
    const QImage cover = TestCovers::photographLike(300);
    ASSERT_TRUE(cover.save(dir.filePath(QStringLiteral("cover art.png"))));
    // The space in the file name checks that the URL text leads back to the right path.
    const LoadResult result = loadAndWait(QUrl::fromLocalFile(dir.filePath(QStringLiteral("cover art.png"))).toString());
    ASSERT_TRUE(result.bundle);
    EXPECT_EQ(result.bundle->image.size(), QSize(300, 300));
    EXPECT_EQ(result.bundle->blurred.size(), QSize(180, 180));
}

TEST(LoadFile, GivesAbsentForWhatIsNoReadableCover)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(notFoundPage);
    page.close();
    QFile huge(dir.filePath(QStringLiteral("huge.jpg")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Extends the file to one byte over the cap without writing the contents.
    huge.resize(Artwork::maxDownloadBytes + 1);
    huge.close();

    // The directory opens no image, and /dev/zero never reaches an end, so a loader reading until
    // end of file would not complete.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("page.html")),
                                dir.filePath(QStringLiteral("huge.jpg")), dir.path(), QStringLiteral("/dev/zero")}) {
        EXPECT_FALSE(loadAndWait(QUrl::fromLocalFile(path).toString()).bundle) << path.toStdString();
    }
}

TEST(Load, RunsLoadsSideBySide)
{
    LocalHttpServer server;
    const QByteArray red = TestCovers::encoded(TestCovers::solid(Qt::red, 50, 50), "PNG");
    const QByteArray blue = TestCovers::encoded(TestCovers::solid(Qt::blue, 60, 60), "PNG");
    server.setHandler([&](const LocalHttpServer::Request& request) {
        return LocalHttpServer::Response{200, request.path == u"/red" ? red : blue, "image/png", request.path == u"/red" ? 300 : 0};
    });
    std::optional<ArtworkBundle> first, second;
    // A plain counter is enough because the callbacks run on the main thread. Either load may
    // finish first; the second one to finish ends the loop.
    int done = 0;
    QEventLoop loop;
    Artwork::load(server.baseUrl().toString() + QStringLiteral("/red"), [&](std::optional<ArtworkBundle> b) {
        first = std::move(b);
        if (++done == 2)
            loop.quit();
    });
    Artwork::load(server.baseUrl().toString() + QStringLiteral("/blue"), [&](std::optional<ArtworkBundle> b) {
        second = std::move(b);
        if (++done == 2)
            loop.quit();
    });
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(first && second);
    // The differing sizes, 50 and 60, prove that each callback received the answer to its own URL.
    EXPECT_EQ(first->image.size(), QSize(50, 50));
    EXPECT_EQ(second->image.size(), QSize(60, 60));
}
