// The chooser window as a user drives it, by the keyboard: the real model, lyrics loader, stores
// and LyricsCorrections, and a scripted lyrics service on 127.0.0.1.
#include "ChooserView.h"
#include "CorrectionsFixture.h"
#include "LyricsChooser.h"
#include "Pixels.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace CorrectionsFixture;

// Upper limit in milliseconds for a wait. qWaitFor returns as soon as its condition holds, so a
// passing test doesn't spend it.
constexpr int patience = 20000;

// Types text into whatever has the window's focus (QTest types words into widgets only).
void type(QWindow& window, const QString& text)
{
    // toLatin1() turns a character outside Latin-1 into zero, so the texts typed here have to stay
    // within it.
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// The chooser's window as the app shows it, focused.
struct ChooserOnScreen {
    // The QML is loaded before the window is shown, and the chooser starts last. Tests declare
    // this after their OverlayRun, so it is destroyed before the model and corrections it was
    // given.
    ChooserOnScreen(PlayerModel& model, LyricsCorrections& corrections)
        : chooser(model, corrections)
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        errors = ChooserView::load(view, chooser);
        view.resize(640, 420);
        view.show();
        view.requestActivate();
        chooser.start();
    }

    // To be asserted before any key is sent or text read: key presses need the active window, and
    // text() needs a loaded root object. With QML errors it returns at once instead of waiting for
    // focus.
    bool ready() { return errors.isEmpty() && QTest::qWaitForWindowActive(&view); }

    // Reads the text property of the item with this objectName. A missing item gives "(no status)"
    // or the like, so a check for an empty text can't pass just because the item is gone.
    QString text(const char* name) const
    {
        const QObject* item = view.rootObject()->findChild<QObject*>(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    // Settled on an answer with this many rows.
    bool lists(int rows)
    {
        // Both conditions are needed: the right number of rows doesn't count while a search is
        // still running.
        return QTest::qWaitFor([&] { return !chooser.busy() && chooser.candidates()->rowCount() == rows; }, patience);
    }

    // Declared before the view, so the view and the QML that uses the chooser are destroyed first.
    LyricsChooser chooser;
    QQuickView view;
    QList<QQmlError> errors;
};

class ChooserWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The automatic lookup finds the wrong lyrics; the chooser finds the right ones when asked
        // the right way, and the service is down for "broken".
        server.setHandler([](const Request& request) -> Response {
            const QString q = request.query.queryItemValue(QStringLiteral("q"));
            if (request.path == u"/api/search" && q == u"broken")
                return {503, "{}"};
            // The comparison is exact, case included. Just this lower-case query finds the right
            // lyrics, in the second row; the chooser's opening query "Take That Shine" gets the
            // wrong ones.
            if (request.path == u"/api/search")
                return {200, json(q == u"take that shine live" ? QList<LyricsRecord>{other, right} : QList<LyricsRecord>{wrong})};
            if (request.path == u"/api/get/2")
                return {200, encodeRecord(right)};
            // With everything else unknown, the service hands out lyrics through the search or as
            // record 2 and in no other way.
            return {404, "{}"};
        });
    }

    QTemporaryDir root;
    LocalHttpServer server;
    const QStringList folders{root.filePath(QStringLiteral("lyrics"))};
    const TrackInfo shine{QStringLiteral("spotify:track:shine"), QStringLiteral("Shine"), QStringLiteral("Take That"),
                          QStringLiteral("Beautiful World"), 200, {}};
};

} // namespace

TEST_F(ChooserWindow, TypingAQueryAndPickingARowShowsThoseLyricsAndThePinHolds)
{
    {
        // The block ends this run before the next begins, so the second one can know of the pin
        // only through what was stored under root.
        OverlayRun run(root, server.baseUrl(), folders);
        run.play(shine);
        ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
        ChooserOnScreen window(run.model, run.corrections);
        ASSERT_TRUE(window.ready()) << (window.errors.isEmpty() ? "never focused" : window.errors[0].toString().toStdString());
        EXPECT_EQ(window.text("search"), QStringLiteral("Take That Shine")) << "the query starts as artist and title";
        ASSERT_TRUE(window.lists(1));
        EXPECT_EQ(window.text("status"), QString());

        // A new query: select the field's text and type over it.
        QTest::keyClick(&window.view, Qt::Key_A, Qt::ControlModifier);
        type(window.view, QStringLiteral("take that shine live"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.chooser.query() == u"take that shine live"; }, patience)) << window.chooser.query().toStdString();
        ASSERT_TRUE(window.lists(2));
        // Nothing is pinned yet, so the new answer starts on its first row.
        EXPECT_EQ(window.chooser.currentIndex(), 0);
        EXPECT_EQ(window.text("preview"), QStringLiteral("Someone else's lyrics"));

        QTest::keyClick(&window.view, Qt::Key_Down);
        ASSERT_EQ(window.chooser.currentIndex(), 1);
        EXPECT_EQ(window.text("preview"), QStringLiteral("The right lyrics\nSecond line\nThird line")) << "the selected row's first lines";
        QTest::keyClick(&window.view, Qt::Key_Down);
        EXPECT_EQ(window.chooser.currentIndex(), 1) << "the list's end holds";
        Pixels::keep(window.view.grabWindow(), QStringLiteral("chooser"));

        // The spy has to exist before the key is pressed. The count is read without a wait, so the
        // signal must come while the key is handled.
        QSignalSpy closing(&window.chooser, &LyricsChooser::closeRequested);
        QTest::keyClick(&window.view, Qt::Key_Return);
        EXPECT_EQ(closing.count(), 1) << "using the lyrics closes the window";
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics"))) << "the panel switches at once";
        EXPECT_EQ(run.corrections.chosen(), LyricsChoice::record(2));
    }
    {
        // After a restart the pin holds, and the chooser shows it.
        OverlayRun run(root, server.baseUrl(), folders);
        run.play(shine);
        // The search would still find the wrong lyrics for this song, so these can come only from
        // the pin.
        ASSERT_TRUE(run.shows(QStringLiteral("The right lyrics")));
        ChooserOnScreen window(run.model, run.corrections);
        ASSERT_TRUE(window.ready());
        EXPECT_EQ(window.chooser.current(), QStringLiteral("Now: lyrics you chose"));
        QTest::keyClick(&window.view, Qt::Key_A, Qt::ControlModifier);
        type(window.view, QStringLiteral("take that shine live"));
        // No other query here gets two rows, so the count alone proves that the typed one was
        // answered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.chooser.candidates()->rowCount() == 2 && !window.chooser.busy(); }, patience));
        // The same answer started on row 0 in the first run; now the pin on record 2 moves the
        // selection to row 1.
        EXPECT_EQ(window.chooser.currentIndex(), 1) << "the chosen row is selected";
        EXPECT_TRUE(window.chooser.candidates()->index(1).data(CandidatesModel::chosenRole).toBool());

        QSignalSpy closing(&window.chooser, &LyricsChooser::closeRequested);
        QTest::keyClick(&window.view, Qt::Key_Escape);
        EXPECT_EQ(closing.count(), 1) << "Escape closes";
        // Escape only asked for closing, and nothing here acts on that, so the chooser can still
        // be used.
        window.chooser.automatic();
        ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics"))) << "Automatic removes the pin";
        EXPECT_EQ(run.corrections.chosen(), std::nullopt);
    }
}

TEST_F(ChooserWindow, AFailedSearchSaysWhyAndKeepsTheLocalFiles)
{
    // The folder and the file are made before the run starts, so its first lookup can find them.
    ASSERT_TRUE(QDir().mkpath(folders[0]));
    QFile local(folders[0] + QStringLiteral("/Take That - Shine.lrc"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    // 03:22 is 202 seconds against the track's 200, which the row below shows as 3:22 (+2s).
    local.write("[length:03:22]\n[00:10.00]Lyrics of my own\n");
    local.close();

    OverlayRun run(root, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("Lyrics of my own")));
    ChooserOnScreen window(run.model, run.corrections);
    ASSERT_TRUE(window.ready());
    QTest::keyClick(&window.view, Qt::Key_A, Qt::ControlModifier);
    type(window.view, QStringLiteral("broken"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.chooser.query() == u"broken" && window.text("status").contains(u"could not"); }, patience))
        << window.text("status").toStdString();
    EXPECT_TRUE(window.text("status").startsWith(QStringLiteral("The lyrics service could not be searched: "))) << window.text("status").toStdString();
    // The fixed beginning is 42 characters long, so more than 45 means that a reason of at least
    // four follows.
    EXPECT_GT(window.text("status").size(), 45) << "with the reason";
    EXPECT_FALSE(window.chooser.busy());
    // The one row left is the local file: the failed search adds none and doesn't take this one
    // away.
    ASSERT_EQ(window.chooser.candidates()->rowCount(), 1);
    EXPECT_EQ(window.chooser.candidates()->index(0).data(CandidatesModel::detailRole).toString(), QStringLiteral("Your file · 3:22 (+2s) · Synced"));
    Pixels::keep(window.view.grabWindow(), QStringLiteral("chooser-failed"));
}

// Rows found for one song are no choice for the next: a new song starts the open chooser afresh,
// and a closed one asks the service nothing.
TEST_F(ChooserWindow, ANewSongStartsItAfreshWhileItIsOpen)
{
    OverlayRun run(root, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    ChooserOnScreen window(run.model, run.corrections);
    ASSERT_TRUE(window.ready());
    // Nothing is selected first, so the text is added to the opening query. The result differs
    // from the fixture's special query by its capitals, so the answer is still the single wrong
    // row.
    type(window.view, QStringLiteral(" live"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.chooser.query() == u"Take That Shine live" && window.lists(1); }, patience));

    const TrackInfo another{QStringLiteral("spotify:track:patience"), QStringLiteral("Patience"), QStringLiteral("Take That"),
                             QStringLiteral("Beautiful World"), 203, {}};
    run.play(another);
    // Checked without a wait: the query has to change while the new song is being set, and the
    // field has to follow although the user had typed into it.
    EXPECT_EQ(window.chooser.query(), QStringLiteral("Take That Patience"));
    EXPECT_EQ(window.text("search"), QStringLiteral("Take That Patience"));
    ASSERT_TRUE(window.lists(1));

    window.chooser.stop();
    // Counted after the last search has settled, so a request of the chooser's own can't slip in
    // late. The limit below allows one more for the panel, and none is fine too.
    const qsizetype asked = server.requests().size();
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    EXPECT_EQ(window.chooser.query(), QStringLiteral("Take That Patience")) << "a closed chooser stays as it was";
    EXPECT_LE(server.requests().size(), asked + 1) << "only the panel's own lookup";
}

// The chooser asks the service politely: a busy service is said so, with the time the chooser
// searches again, and it does; typing never sends more than one search a second.

TEST_F(ChooserWindow, ABusyServiceSaysWhenTheChooserSearchesAgainAndItDoes)
{
    OverlayRun run(root, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    qint64 openAtMs = 0;
    // Replaces the fixture's handler once the panel has its lyrics. Any query but "busy" finds
    // nothing, so a row in the list can come only from that one.
    server.setHandler([&openAtMs](const Request& request) -> Response {
        if (request.query.queryItemValue(QStringLiteral("q")) != u"busy")
            return {200, "[]"};
        // Zero means that no search was refused yet. The first "busy" is turned away for two
        // seconds, and later ones get the lyrics.
        if (openAtMs == 0) {
            openAtMs = QDateTime::currentMSecsSinceEpoch() + 2000;
            return {429, "{}", "application/json", 0, {{"Retry-After", "2"}}};
        }
        return {200, json({right})};
    });
    ChooserOnScreen window(run.model, run.corrections);
    ASSERT_TRUE(window.ready());
    QTest::keyClick(&window.view, Qt::Key_A, Qt::ControlModifier);
    type(window.view, QStringLiteral("busy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.text("status").startsWith(u"The lyrics service is busy"); }, patience))
        << window.text("status").toStdString();
    EXPECT_TRUE(window.text("status").startsWith(QStringLiteral("The lyrics service is busy: searching again at "))) << window.text("status").toStdString();
    Pixels::keep(window.view.grabWindow(), QStringLiteral("chooser-busy"));

    ASSERT_TRUE(window.lists(1)) << "searched again without a key pressed";
    EXPECT_EQ(window.text("status"), QString());
    const QList<Request>& asked = server.requests();
    // openAtMs was set before the refusal was sent, so a chooser that waits the full two seconds
    // after receiving it can't arrive earlier than this.
    EXPECT_GE(asked.last().arrivedMs, openAtMs);
}

TEST_F(ChooserWindow, TypingSendsAtMostOneSearchASecondAndSearchesTheLastQuery)
{
    OverlayRun run(root, server.baseUrl(), folders);
    run.play(shine);
    ASSERT_TRUE(run.shows(QStringLiteral("The wrong lyrics")));
    // Picks out the searches by free text; requests to other paths or without a q are not counted.
    const auto searches = [&] {
        QList<Request> found;
        for (const Request& request : server.requests())
            if (request.path == u"/api/search" && request.query.hasQueryItem(QStringLiteral("q")))
                found.append(request);
        return found;
    };
    const qsizetype before = searches().size();
    // Taken before the window opens, so the span below also covers the chooser's first search.
    const qint64 startedMs = QDateTime::currentMSecsSinceEpoch();
    ChooserOnScreen window(run.model, run.corrections);
    ASSERT_TRUE(window.ready());
    // Each pause is longer than the one that lets a query be searched.
    const QString typed = QStringLiteral(" take that live");
    for (const QChar c : typed) {
        QTest::keyClick(&window.view, c.toLatin1());
        QTest::qWait(int(LyricsChooser::searchDelay.count()) + 50);
    }
    const QString last = QStringLiteral("Take That Shine") + typed;
    // Queries in between may be skipped, but the final one has to reach the service.
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches().last().query.queryItemValue(QStringLiteral("q")) == last; }, patience))
        << "the last query is searched";
    const QList<Request> sent = searches().mid(before);
    // Sends at least a second apart fit into the time from the window's opening to the last one's arrival.
    const qint64 spanMs = sent.last().arrivedMs - startedMs;
    // A span of 4300 ms allows 4300 / 1000 + 1 = 5 searches, sent at 0, 1, 2, 3 and 4 seconds.
    EXPECT_LE(sent.size(), spanMs / 1000 + 1) << sent.size() << " searches in " << spanMs << " ms";
    // 15 keys were typed, each followed by a pause long enough for a search, so fewer searches
    // show that the limit held some back.
    EXPECT_LT(sent.size(), typed.size()) << "typing outran the searches";
}
