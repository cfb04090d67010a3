// The windows of "Publish These Lyrics…" and "Report Wrong Lyrics" as a user drives them, by the
// keyboard, against a loopback lyrics service that hands out real challenges and checks the
// tokens (ChallengeService): the real forms, publisher, proof of work and gate.
#include "../panel/Pixels.h"
#include "../panel/QmlWarnings.h"
#include "../panel/TextsOnShow.h"

#include "ChallengeService.h"
#include "PublishForm.h"
#include "ReportForm.h"
#include "SubmissionView.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>
#include <QTranslator>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using State = LyricsPublisher::State;
using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

// Milliseconds, as a ceiling for each wait. It also has to cover the proof of work, which the
// tests really compute.
constexpr int patience = 30000;

// The length has a fraction on purpose: the form shows 212.35 as 3:32.
const TrackInfo shine{QStringLiteral("spotify:track:shine"), QStringLiteral("Shine"), QStringLiteral("Take That"),
                      QStringLiteral("Beautiful World"), 212.35, {}};

// A synced song as the panel shows it: a gap, a word-timed line, a blank line.
LyricLines lines()
{
    // The last start, 21.25, is the one the length check quotes as 0:21. The blank line keeps its
    // time in the synced text, and the word times of "Shine" must not show up in it.
    return {LyricLine{0, 1.5, std::nullopt, QStringLiteral("Come on"), {}},
            LyricLine{1, 12.5, 14.0, QStringLiteral("Shine"), {{12.5, 0, 5}}},
            LyricLine{2, 20, std::nullopt, QString(), {}},
            LyricLine{3, 21.25, std::nullopt, QStringLiteral("Let it shine"), {}}};
}

// Types text into whatever has the window's focus (QTest types words into widgets only).
void type(QWindow& window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// Leaves out Return on purpose: in these windows Return submits the form.
void replaceText(QWindow& window, const QString& text)
{
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    type(window, text);
}

// A form's window as the application shows it, focused.
struct OnScreen {
    // Works for either form, as both have a submission(). The form must be started before this and
    // outlive it, so the tests declare the form first and the window after it.
    template <class Form>
    OnScreen(Form& form, QSize size)
    {
        QmlWarnings::watch();
        // Discards the warnings that came before this window, so the destructor judges this one
        // alone.
        QmlWarnings::take();
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // Kept for ready() to report, because a constructor cannot use the ASSERT macros.
        errors = SubmissionView::load(view, form);
        // A request to close is just counted and the window stays open, so a test can go on
        // looking at it and can tell the first Escape from the second.
        QObject::connect(form.submission(), &LyricsSubmission::closeRequested, &view, [this] { ++closeRequests; });
        view.resize(size);
        view.show();
        view.requestActivate();
    }

    // Runs at the end of each window's scope, so a test whose own checks passed still fails on a
    // QML warning. The body runs before the view is destroyed, so it covers the window's life and
    // not its teardown.
    ~OnScreen() { EXPECT_EQ(QmlWarnings::take(), QStringList()) << "the window's QML warned"; }

    // Must hold before any key is pressed, since the keys go to whatever has focus in the active
    // window. The QML error is added as a failure here, so the caller's ASSERT can do with a plain
    // false.
    bool ready()
    {
        if (!errors.isEmpty()) {
            ADD_FAILURE() << errors[0].toString().toStdString();
            return false;
        }
        return QTest::qWaitForWindowActive(&view);
    }

    QQuickItem* item(const char* name) const { return view.rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name)); }

    QString text(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }

    // Any opacity above zero counts, so an item part of the way through a fade is still shown.
    bool isShown(const char* name) const { return TextsOnShow::shownOpacity(item(name)) > 0; }

    // The named item that has the keyboard's focus, or holds what has it.
    QString focused() const
    {
        // The focus may sit on an unnamed inner item of a named control, so the search climbs the
        // parents to the first name. It gives an empty string when nothing on the way up has one.
        for (const QQuickItem* at = view.activeFocusItem(); at; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                return at->objectName();
        }
        return {};
    }

    void press(Qt::Key key) { QTest::keyClick(&view, key); }

    QImage picture() { return view.grabWindow(); }

    // How many pixels of the named item, as the window draws it, stand out from the window's
    // background (the first pixel, inside the padding): ink, frames, fills.
    int drawnIn(const char* name)
    {
        const QImage image = picture();
        const QQuickItem* found = item(name);
        if (!found)
            return 0;
        // toAlignedRect rounds outwards, so ink on a fractional edge is counted. Cutting the area
        // to the image keeps pixel() within bounds, and an item wholly outside leaves an empty
        // area and a count of 0.
        const QRect area = found->mapRectToScene(QRectF(0, 0, found->width(), found->height())).toAlignedRect().intersected(image.rect());
        const QRgb background = image.pixel(1, 1);
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Each pixel adds 1 when its grey differs from the background's by more than 40 of
            // 255. On a background of 240, a text pixel of 30 differs by 210 and counts, while a
            // faint edge of 225 differs by 15 and does not.
            for (int x = area.left(); x <= area.right(); ++x)
                drawn += std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 40;
        }
        return drawn;
    }

    QQuickView view;
    QList<QQmlError> errors;
    int closeRequests = 0;
};

// Each test gets a service, a network manager and a gate of its own, so no published lyrics or
// busy time carry over. The gate uses the network manager and is declared after it, so it is
// destroyed first.
class SubmissionWindows : public ::testing::Test {
protected:
    // The host with its port, as the status texts name it; the port is part of the service's
    // address and cannot be written into the expected texts.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(service.baseUrl().port()); }

    // Asks for the state and for the run to be over. A submission that ends in some other state is
    // not noticed early: the wait lasts its full patience and then gives false, which is why
    // callers print the status text.
    static bool endsIn(LyricsSubmission& submission, State state)
    {
        return QTest::qWaitFor([&] { return !submission.running() && submission.state() == state; }, patience);
    }

    ChallengeService service;
    QNetworkAccessManager network;
    ServiceGate gate{&network};
};

} // namespace

TEST_F(SubmissionWindows, ShowsWhatWillBeSentTakesCorrectionsAndPublishesOnReturn)
{
    PublishForm form(gate, service.baseUrl());
    // Started before the window is built, so the fields are already filled when the QML loads.
    form.start(shine, lines());
    OnScreen window(form, SubmissionView::publishSize);
    ASSERT_TRUE(window.ready());
    EXPECT_EQ(window.focused(), QStringLiteral("title")) << "the title takes the keys from the start";
    EXPECT_EQ(window.text("title"), QStringLiteral("Shine"));
    EXPECT_EQ(window.text("artist"), QStringLiteral("Take That"));
    EXPECT_EQ(window.text("album"), QStringLiteral("Beautiful World"));
    EXPECT_EQ(window.text("length"), QStringLiteral("3:32"));
    const QQuickItem* root = window.view.rootObject();
    EXPECT_TRUE(TextsOnShow::shows(root, QStringLiteral("Synced lyrics")) && TextsOnShow::shows(root, QStringLiteral("Plain lyrics")));
    // The blank line is still sent with its time in the synced text and as an empty line in the
    // plain one. Each synced line ends in a line break; the plain text has none at its end.
    EXPECT_EQ(form.syncedLyrics(), QStringLiteral("[00:01.50]Come on\n[00:12.50]Shine\n[00:20.00]\n[00:21.25]Let it shine\n"));
    EXPECT_EQ(form.plainLyrics(), QStringLiteral("Come on\nShine\n\nLet it shine"));
    EXPECT_EQ(window.text("status"), QStringLiteral("Publish these lyrics to %1?").arg(service.baseUrl().toString()));
    // The text property would be right even if nothing were painted, so the pixels are counted as
    // well.
    EXPECT_GT(window.drawnIn("status"), 100) << "the question is drawn";
    EXPECT_FALSE(window.isShown("problem"));

    // The player's credit and length are wrong: corrected from the keyboard.
    window.press(Qt::Key_Tab);
    EXPECT_EQ(window.focused(), QStringLiteral("artist"));
    replaceText(window.view, QStringLiteral("Take That and Lulu"));
    window.press(Qt::Key_Tab);
    window.press(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), QStringLiteral("length"));
    // Read as 2 s. The lines at 12.5, 20 and 21.25 all start after that, and the message names the
    // last of them, 0:21.
    replaceText(window.view, QStringLiteral("0:2"));
    EXPECT_EQ(window.text("problem"), QStringLiteral("A line starts at 0:21, after the song's end at 0:02: check the length.")) << "as typed, on the way";
    // The property changes with the key, but the drawing follows in a later frame, hence the wait
    // here and not above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.drawnIn("problem") > 100; }, patience)) << "and drawn";
    EXPECT_FALSE(window.item("act")->isEnabled());
    replaceText(window.view, QStringLiteral("3:33"));
    EXPECT_EQ(form.length(), QStringLiteral("3:33"));
    EXPECT_FALSE(window.isShown("problem"));
    // On through the lyrics sent and the buttons, and round again.
    const QStringList order{QStringLiteral("synced"), QStringLiteral("plain"), QStringLiteral("dismiss"), QStringLiteral("act"),
                            QStringLiteral("title")};
    // Each Tab must reach the next name, and the round ends on the title. The Return below is
    // therefore pressed in a text field and not on the button.
    for (const QString& next : order) {
        window.press(Qt::Key_Tab);
        EXPECT_EQ(window.focused(), next);
    }
    Pixels::keep(window.picture(), QStringLiteral("publish-form"));

    window.press(Qt::Key_Return);
    ASSERT_TRUE(endsIn(*form.submission(), State::done)) << window.text("status").toStdString();
    EXPECT_EQ(window.text("status"), QStringLiteral("Published: thank you! Everyone who plays this song now finds these lyrics at %1.").arg(host()));
    ASSERT_EQ(service.published.size(), 1);
    // Compares what the service received with the payload the form still gives, so a field lost or
    // changed on the way shows up.
    EXPECT_EQ(service.published[0], QJsonDocument::fromJson(form.payload().json()).object()) << "exactly what the window showed";
    EXPECT_EQ(service.published[0].value("artistName").toString(), QStringLiteral("Take That and Lulu"));
    // The length as corrected, 3:33, is 3 × 60 + 33 = 213 s, and not the player's 212.35.
    EXPECT_EQ(service.published[0].value("duration").toDouble(), 213);
    EXPECT_EQ(service.published[0].value("syncedLyrics").toString(), form.syncedLyrics());
    EXPECT_FALSE(window.isShown("act")) << "published once, not offered again";
    EXPECT_FALSE(window.isShown("progress"));
    EXPECT_EQ(window.text("dismiss"), QStringLiteral("Close"));
    // A key typed after the publish must not reach the title, or the window would no longer show
    // what was sent.
    type(window.view, QStringLiteral("x"));
    EXPECT_EQ(form.title(), QStringLiteral("Shine")) << "what was sent stays as it was sent";
    Pixels::keep(window.picture(), QStringLiteral("publish-done"));
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.closeRequests, 1) << "Escape closes";
}

TEST_F(SubmissionWindows, EscapeCancelsTheProofOfWorkAndSendsNothing)
{
    // A service of its own whose target makes the search long, so the test can act in the middle
    // of it. The shared service is left unused here.
    ChallengeService hard(ChallengeService::hardTarget);
    PublishForm form(gate, hard.baseUrl());
    form.start(shine, lines());
    OnScreen window(form, SubmissionView::publishSize);
    ASSERT_TRUE(window.ready());
    window.press(Qt::Key_Return);
    LyricsSubmission& submission = *form.submission();
    // The state alone could be seen before any work is done; a first hash tried proves that the
    // search is really running when Escape comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return submission.state() == State::solving && submission.hashesTried() > 0; }, patience));
    EXPECT_TRUE(window.isShown("progress"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.drawnIn("progress") > 100; }, patience)) << "the bar is drawn";
    EXPECT_TRUE(window.text("status").startsWith(QStringLiteral("Working out the proof of work "))) << window.text("status").toStdString();
    EXPECT_EQ(window.text("dismiss"), QStringLiteral("Cancel"));
    EXPECT_FALSE(window.isShown("act"));
    type(window.view, QStringLiteral("x"));
    EXPECT_EQ(form.title(), QStringLiteral("Shine")) << "nothing changes while it runs";
    Pixels::keep(window.picture(), QStringLiteral("publish-solving"));

    window.press(Qt::Key_Escape);
    // Checked without a wait: the key press itself must cancel. The window stays open with Try
    // Again on offer, and the form can be edited again.
    EXPECT_EQ(submission.state(), State::cancelled);
    EXPECT_EQ(window.closeRequests, 0) << "the first Escape stops the search, not the window";
    EXPECT_EQ(window.text("status"), QStringLiteral("Cancelled: nothing was sent."));
    EXPECT_FALSE(window.isShown("progress"));
    EXPECT_EQ(window.text("act"), QStringLiteral("Try Again"));
    EXPECT_TRUE(form.editable());
    quint64 tried = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::exchange(tried, submission.hashesTried()) == tried; }, patience)) << "the search stopped";
    // One request in all: the challenge was fetched, and no publish followed it.
    EXPECT_EQ(hard.server.requests().size(), 1) << "the challenge alone";
    EXPECT_TRUE(hard.published.isEmpty());
    // With nothing left to stop, the same key now asks to close.
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.closeRequests, 1);
}

// Once the lyrics are on their way the service may take them whatever the window does: Escape
// waits for the answer rather than say nothing was sent.
TEST_F(SubmissionWindows, EscapeWaitsForTheAnswerToLyricsOnTheirWay)
{
    // Answers the publish itself, and by giving nullopt leaves the rest, the challenge among them,
    // to the service's ordinary handling.
    service.answerFirst([](const Request& request) -> std::optional<Response> {
        if (request.path == u"/api/publish")
            return Response{201, {}, "application/json", 1500};
        return std::nullopt;
    });
    PublishForm form(gate, service.baseUrl());
    form.start(shine, lines());
    OnScreen window(form, SubmissionView::publishSize);
    ASSERT_TRUE(window.ready());
    window.press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.submission()->state() == State::sending; }, patience));
    // Dismissing is off by button and by key alike: the Escape that follows must change neither
    // the state nor the count of requests to close.
    EXPECT_FALSE(window.item("dismiss")->isEnabled());
    window.press(Qt::Key_Escape);
    EXPECT_EQ(form.submission()->state(), State::sending);
    ASSERT_TRUE(endsIn(*form.submission(), State::done)) << window.text("status").toStdString();
    // The Escape pressed during sending is dropped and not saved up: the window does not ask to
    // close once the answer is in.
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_TRUE(window.item("dismiss")->isEnabled());
}

// Every way a publish fails is said with its reason, and Try Again sends it again.
TEST_F(SubmissionWindows, AFailureSaysWhyAndTryAgainSendsAgain)
{
    const QString reasonText = QStringLiteral("Synced lyrics are too short");
    const struct {
        const char* name;
        // Null where the failure does not come from an answer: the expired challenge and the
        // unreachable service.
        std::function<std::optional<Response>(const Request&)> answer; // for the publish, the first time
        std::chrono::milliseconds lifetime;
        bool unreachable;
        State end;
        // The host is filled in at the comparison, since each case has a port of its own. The
        // refused case fills its other place earlier and puts "%1" back in the place of the host;
        // arg with several texts replaces in one pass, so that "%1" survives for later.
        QString status; // %1: the service's host
        // Not tried again where the cause would still be there: a lifetime of zero expires the
        // next challenge too, and the unreachable address stays so.
        bool retried;
    } cases[] = {
        {"the service refuses with its message",
         [&](const Request&) { return Response{400, R"({"message":"Synced lyrics are too short","name":"ValidationError","statusCode":400})"}; },
         LyricsPublisher::challengeLifetime, false, State::refused,
         QStringLiteral("Not published: %1 refused the lyrics: %2 (HTTP 400 from %1)").arg(QStringLiteral("%1"), reasonText), true},
        {"a server error", [](const Request&) { return Response{500, "{}"}; }, LyricsPublisher::challengeLifetime, false, State::failed,
         QStringLiteral("Not published: HTTP 500 from %1"), true},
        {"the challenge expires before its answer is found", nullptr, std::chrono::milliseconds(0), false, State::expired,
         QStringLiteral("Not published: the challenge from %1 expired before its answer could be sent. Try again."), false},
        {"nothing answers", nullptr, LyricsPublisher::challengeLifetime, true, State::failed, QStringLiteral("Not published: connection refused by %1"),
         false},
    };
    for (const auto& c : cases) {
        // New for each case, so the counts of published lyrics start from nothing.
        ChallengeService here;
        int publishes = 0;
        here.answerFirst([&](const Request& request) -> std::optional<Response> {
            // The path is tested first, so a request for a challenge does not use up the one
            // failure. The first publish gets the case's answer; the second finds the counter at 1
            // and goes to the real handling, which lets Try Again succeed.
            if (request.path == u"/api/publish" && publishes++ == 0 && c.answer)
                return c.answer(request);
            return std::nullopt;
        });
        // A loopback port where nothing is expected to listen, so the connection is refused at
        // once instead of timing out.
        const QUrl url = c.unreachable ? QUrl(QStringLiteral("http://127.0.0.1:9")) : here.baseUrl();
        // A lifetime of zero makes the challenge too old by the time its answer is found, however
        // fast the machine is.
        PublishForm form(gate, url, c.lifetime);
        form.start(shine, lines());
        OnScreen window(form, SubmissionView::publishSize);
        ASSERT_TRUE(window.ready()) << c.name;
        window.press(Qt::Key_Return);
        ASSERT_TRUE(endsIn(*form.submission(), c.end)) << c.name << ": " << window.text("status").toStdString();
        EXPECT_EQ(window.text("status"), c.status.arg(QStringLiteral("127.0.0.1:%1").arg(url.port()))) << c.name;
        EXPECT_EQ(window.text("act"), QStringLiteral("Try Again")) << c.name;
        EXPECT_EQ(window.text("dismiss"), QStringLiteral("Close")) << c.name;
        // A failed run must leave nothing with the service, so the single entry counted after the
        // retry comes from the retry.
        EXPECT_TRUE(here.published.isEmpty()) << c.name;
        Pixels::keep(window.picture(), QStringLiteral("publish-failed-%1").arg(int(c.end)));
        if (c.retried) {
            window.press(Qt::Key_Return);
            EXPECT_TRUE(endsIn(*form.submission(), State::done)) << c.name << ": " << window.text("status").toStdString();
            EXPECT_EQ(here.published.size(), 1) << c.name;
        }
    }
}

// A busy service says until when, and the window goes on by itself then.
TEST_F(SubmissionWindows, ABusyServiceIsWaitedForAndSaidSo)
{
    bool refused = false;
    // exchange gives the old value, so the first request sees false and gets the 429, and later
    // ones see true and pass through. That first request is the one for the challenge. Retry-After
    // is in seconds, so the wait is about one.
    service.answerFirst([&refused](const Request&) -> std::optional<Response> {
        if (std::exchange(refused, true))
            return std::nullopt;
        return Response{429, "{}", "application/json", 0, {{"Retry-After", "1"}}};
    });
    PublishForm form(gate, service.baseUrl());
    form.start(shine, lines());
    OnScreen window(form, SubmissionView::publishSize);
    ASSERT_TRUE(window.ready());
    window.press(Qt::Key_Return);
    // Polled because the text lasts only as long as the wait the service asked for. The time
    // itself is not compared, as it depends on the clock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.text("status").startsWith(host() + QStringLiteral(" is busy: waiting until ")); }, patience))
        << window.text("status").toStdString();
    EXPECT_TRUE(window.isShown("progress"));
    Pixels::keep(window.picture(), QStringLiteral("publish-busy"));
    // No key is pressed in between: the submission goes on by itself when the time has come.
    ASSERT_TRUE(endsIn(*form.submission(), State::done)) << "on by itself: " << window.text("status").toStdString();
    EXPECT_EQ(service.published.size(), 1);
}

TEST_F(SubmissionWindows, AReportTakesTheReasonTypedAndNamesTheRecord)
{
    // Counts the reports, so the first is refused and the second goes through to the service.
    int flags = 0;
    service.answerFirst([&flags](const Request& request) -> std::optional<Response> {
        if (request.path == u"/api/flag" && flags++ == 0)
            return Response{400, R"({"message":"The report is too short","name":"ValidationError","statusCode":400})"};
        return std::nullopt;
    });
    ReportForm form(gate, service.baseUrl());
    form.start(shine, 4711);
    OnScreen window(form, SubmissionView::reportSize);
    ASSERT_TRUE(window.ready());
    EXPECT_EQ(window.focused(), QStringLiteral("reason"));
    EXPECT_EQ(window.text("song"), QStringLiteral("Shine — Take That"));
    EXPECT_TRUE(TextsOnShow::shows(window.view.rootObject(), QStringLiteral("The lyrics of record 4711 at %1").arg(host())));
    EXPECT_EQ(window.text("status"), QStringLiteral("Report these lyrics to %1 as wrong?").arg(service.baseUrl().toString()));

    // Return is tried with an empty reason first: the submission must stay idle, and the button
    // must be disabled to match.
    window.press(Qt::Key_Return);
    EXPECT_EQ(form.submission()->state(), State::idle) << "no reason, no report";
    EXPECT_FALSE(window.item("act")->isEnabled());
    type(window.view, QStringLiteral("wrong song"));
    EXPECT_TRUE(window.item("act")->isEnabled());
    window.press(Qt::Key_Return);
    // The refusal leaves the reason and the focus in place, so what is typed next continues the
    // text already there.
    ASSERT_TRUE(endsIn(*form.submission(), State::refused)) << window.text("status").toStdString();
    EXPECT_EQ(window.text("status"), QStringLiteral("Not reported: %1 refused the report: The report is too short (HTTP 400 from %1)").arg(host()));

    // A longer reason, from the keyboard, and again.
    type(window.view, QStringLiteral(": these are the lyrics of another song"));
    Pixels::keep(window.picture(), QStringLiteral("report-refused"));
    window.press(Qt::Key_Return);
    ASSERT_TRUE(endsIn(*form.submission(), State::done)) << window.text("status").toStdString();
    EXPECT_EQ(window.text("status"), QStringLiteral("Reported: thank you! %1 now knows these lyrics are wrong.").arg(host()));
    // The first report was answered before the service's own handling, so one entry is left: the
    // second report, with "wrong song" and the addition joined in one text.
    ASSERT_EQ(service.flagged.size(), 1);
    EXPECT_EQ(service.flagged[0].value("trackId").toInteger(), 4711);
    EXPECT_EQ(service.flagged[0].value("content").toString(), QStringLiteral("wrong song: these are the lyrics of another song"));
    Pixels::keep(window.picture(), QStringLiteral("report-done"));
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.closeRequests, 1);
}

// In every shipped language both windows' texts fit at their sizes, before and after sending.
TEST_F(SubmissionWindows, TheirTextsFitInEveryLanguage)
{
    for (const char* language : {"en", "de", "es", "fr", "pt_BR", "ja", "ko", "zh_CN"}) {
        QTranslator translator;
        // English is the language of the source texts and loads no file. The string_view makes
        // this a comparison of the letters and not of two pointers.
        if (language != std::string_view("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(TUNEWISP_QM_FOLDER "/tunewisp_") + QLatin1String(language) + QStringLiteral(".qm")));
            // Installed before the forms and windows are built, so that their texts come out in
            // this language from the start.
            QCoreApplication::installTranslator(&translator);
        }
        // Refuses each publish, so the window can be measured with a long status that quotes the
        // service's message.
        service.answerFirst([](const Request& request) -> std::optional<Response> {
            if (request.path == u"/api/publish")
                return Response{400, R"({"message":"Synced lyrics are too short","name":"ValidationError","statusCode":400})"};
            return std::nullopt;
        });
        PublishForm publish(gate, service.baseUrl());
        publish.start(shine, lines());
        ReportForm report(gate, service.baseUrl());
        report.start(shine, 4711);
        // Layout may need a few frames, so the texts are collected anew until none is unfit. The
        // list is cleared on each try, so a failure names just the texts that did not fit at the
        // last one.
        const auto check = [&](OnScreen& window, QSize size, const char* what) {
            QStringList unfit;
            const bool fits = QTest::qWaitFor([&] {
                unfit.clear();
                TextsOnShow::collectUnfit(window.view.rootObject(), QSizeF(size), unfit);
                return unfit.isEmpty();
            }, 2000);
            EXPECT_TRUE(fits) << language << ", " << what << ":\n  " << unfit.join(QStringLiteral("\n  ")).toStdString();
            Pixels::keep(window.picture(), QStringLiteral("translated-%1-%2").arg(QLatin1String(language), QLatin1String(what)));
        };
        {
            // The inner scope closes this window before the next one opens and takes the focus,
            // and before the translator is removed.
            OnScreen window(publish, SubmissionView::publishSize);
            ASSERT_TRUE(window.ready()) << language;
            check(window, SubmissionView::publishSize, "publish");
            window.press(Qt::Key_Return);
            ASSERT_TRUE(endsIn(*publish.submission(), State::refused)) << language;
            check(window, SubmissionView::publishSize, "publish-refused");
        }
        {
            OnScreen window(report, SubmissionView::reportSize);
            ASSERT_TRUE(window.ready()) << language;
            check(window, SubmissionView::reportSize, "report");
        }
        // Taken out before the next language is installed, so that texts do not fall back to this
        // one. For English nothing was installed, and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
    }
}
