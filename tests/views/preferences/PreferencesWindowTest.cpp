// The Preferences window as a user drives it, by the keyboard: the real view over the Preferences
// of a model with a fake player, settings in memory and a hot key of the test's.
#include "Pixels.h"
#include "PreferencesFixture.h"
#include "PreferencesView.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// In milliseconds, the unit QTest::qWaitFor takes. It is a ceiling and not a delay: a wait ends as
// soon as its condition holds, so the large value costs time only when a test is failing.
constexpr int patience = 20000;

// Types text into whatever has the window's focus (QTest types words into widgets only).
void type(QWindow& window, const QString& text)
{
    // toLatin1 gives zero for a character outside Latin-1, so the texts typed here have to keep to
    // that set.
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

// The preferences are inherited, so they are built before the view and destroyed after it: the QML
// does not outlive what it was loaded over.
struct PreferencesOnScreen : PreferencesFixture {
    PreferencesOnScreen()
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        errors = PreferencesView::load(view, preferences);
        // Has to follow the load, since the minimum size read here is the one the loaded content
        // asked for.
        view.resize(view.minimumSize());
        view.show();
        view.requestActivate();
    }

    // Focused, and drawn at the size its content asked for once laid out.
    bool ready()
    {
        // The order saves time: a view that failed to load is reported at once, without waiting
        // for a focus or a picture that would not come.
        return errors.isEmpty() && QTest::qWaitForWindowActive(&view)
            && QTest::qWaitFor([this] { return view.grabWindow().size() == view.size(); }, patience);
    }

    // Searches the root's descendants by objectName and gives null when none has it; text, shows
    // and focus each check for that.
    QQuickItem* item(const char* name) const { return view.rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QString text(const char* name) const
    {
        // A missing item reads as "(no offset)", for example, so a comparison fails with the name
        // in its message instead of crashing.
        const QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }
    // isVisible is also false when a parent is hidden, which is how the tests tell the section on
    // show from the others.
    bool shows(const char* name) const { return item(name) && item(name)->isVisible(); }

    // Gives the control the keys, as a click or Tab would.
    bool focus(const char* name)
    {
        QQuickItem* control = item(name);
        if (!control)
            return false;
        control->forceActiveFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([control] { return control->hasActiveFocus(); }, patience);
    }

    // Selects the field's text and types over it, then Enter.
    void retype(const QString& text)
    {
        // Ctrl+A makes the typed text replace the old one instead of joining it, and Return
        // commits the edit.
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        type(view, text);
        QTest::keyClick(&view, Qt::Key_Return);
    }

    QQuickView view;
    QList<QQmlError> errors;
};

} // namespace

TEST(PreferencesWindow, TheKeyboardChangesAColourAnOffsetAndTheSectionsAndEscapeCloses)
{
    PreferencesOnScreen w;
    ASSERT_TRUE(w.ready()) << (w.errors.isEmpty() ? "never focused" : w.errors[0].toString().toStdString());
    EXPECT_GE(w.view.minimumSize().width(), 400);
    Pixels::keep(w.view.grabWindow(), QStringLiteral("preferences-appearance"));

    ASSERT_TRUE(w.focus("sungColorHex"));
    // Typed without the #, and both the setting and the field end up with it.
    w.retype(QStringLiteral("ff8800"));
    EXPECT_EQ(w.settings.sungColor(), QStringLiteral("#ff8800"));
    EXPECT_EQ(w.text("sungColorHex"), QStringLiteral("#ff8800"));
    w.retype(QStringLiteral("12"));
    EXPECT_EQ(w.settings.sungColor(), QStringLiteral("#ff8800")) << "half a colour changes nothing";
    EXPECT_EQ(w.text("sungColorHex"), QStringLiteral("#ff8800")) << "and the field shows the colour kept";
    // Two Tabs lead from the colour field to the From the Album button, so a control added between
    // them changes what Space presses.
    QTest::keyClick(&w.view, Qt::Key_Tab);
    QTest::keyClick(&w.view, Qt::Key_Tab);
    QTest::keyClick(&w.view, Qt::Key_Space); // From the Album
    EXPECT_EQ(w.settings.sungColor(), QStringLiteral("album"));

    ASSERT_TRUE(w.focus("style"));
    // Two steps down from the style the fixture starts with must land on solid; a reordered list
    // of styles breaks this.
    QTest::keyClick(&w.view, Qt::Key_Down); // a closed combo box steps with the arrows
    QTest::keyClick(&w.view, Qt::Key_Down);
    EXPECT_EQ(w.settings.style(), FloaterStyle::solid);
    ASSERT_TRUE(w.item("solidColorHex")->isEnabled()) << "the solid panel's colour is the solid style's";

    QTest::keyClick(&w.view, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.shows("offset"); }, patience)) << "Ctrl+Tab goes to the Lyrics";
    ASSERT_TRUE(w.focus("offset"));
    QTest::keyClick(&w.view, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(w.settings.syncOffset(), 0.05);
    // Typing is the second way to set the number. The setting keeps -0.3 while the display adds a
    // second decimal and the unit.
    w.retype(QStringLiteral("-0.3"));
    EXPECT_DOUBLE_EQ(w.settings.syncOffset(), -0.3);
    EXPECT_EQ(w.item("offset")->property("displayText").toString(), QStringLiteral("-0.30 s"));
    Pixels::keep(w.view.grabWindow(), QStringLiteral("preferences-lyrics"));

    // The spy counts from its construction, so it is set up just before the Escape it is to catch.
    QSignalSpy closing(&w.preferences, &Preferences::closeRequested);
    QTest::keyClick(&w.view, Qt::Key_Escape);
    EXPECT_EQ(closing.count(), 1);
}

TEST(PreferencesWindow, ARefusedServiceAddressShowsItsReasonAndChangesNothing)
{
    PreferencesOnScreen w;
    ASSERT_TRUE(w.ready());
    QTest::keyClick(&w.view, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.shows("serviceAddress"); }, patience));
    // Hidden to begin with, so its appearance further down can be put down to the refused address.
    EXPECT_FALSE(w.shows("serviceProblem"));
    ASSERT_TRUE(w.focus("serviceAddress"));
    w.retype(QStringLiteral("http://mirror.example"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.shows("serviceProblem"); }, patience)) << "the reason shows";
    EXPECT_TRUE(w.text("serviceProblem").startsWith(QStringLiteral("Only https:// addresses"))) << w.text("serviceProblem").toStdString();
    // Looks in the store itself and expects no value at all, so writing the old or a default
    // address there would fail as well.
    EXPECT_FALSE(w.store.value(QStringLiteral("lyricsServiceURL"))) << "nothing changed";
    EXPECT_EQ(w.text("serviceAddress"), QStringLiteral("http://mirror.example")) << "the text stays to be mended";
    Pixels::keep(w.view.grabWindow(), QStringLiteral("preferences-refused"));

    w.retype(QStringLiteral("https://mirror.example"));
    EXPECT_EQ(w.settings.lyricsServiceURL(), QStringLiteral("https://mirror.example"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.shows("serviceProblem"); }, patience));
}

TEST(PreferencesWindow, TheHotKeyIsRecordedFromTheKeysAndAClashIsSaid)
{
    PreferencesOnScreen w;
    ASSERT_TRUE(w.ready());
    // Set before any recording, so that Ctrl+Alt+K is refused while Ctrl+Alt+J, used at the end,
    // is free.
    w.hotKey.taken = {QStringLiteral("Ctrl+Alt+K")};
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w.view, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.shows("recordHotKey"); }, patience)) << "General is the fourth section";
    EXPECT_EQ(w.text("hotKey"), QStringLiteral("Alt+Meta+L"));
    ASSERT_TRUE(w.focus("recordHotKey"));
    QTest::keyClick(&w.view, Qt::Key_Space);
    // From here the next key press is taken as the new hot key, so the test makes sure of the
    // recording before it presses one.
    ASSERT_TRUE(w.preferences.recording());
    QTest::keyClick(&w.view, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.shows("hotKeyNote") && w.text("hotKeyNote") == u"Ctrl+Alt+K is taken"; }, patience))
        << w.text("hotKeyNote").toStdString();
    EXPECT_EQ(w.text("hotKey"), QStringLiteral("Alt+Meta+L")) << "the old key stays";
    // The presses of Space that follow rely on this: they start new recordings without focusing
    // the button again.
    EXPECT_TRUE(w.item("recordHotKey")->hasActiveFocus()) << "the keys go back to the button";

    // A second recording, given up with Escape. The third one, below, shows that giving up leaves
    // the button ready for use.
    QTest::keyClick(&w.view, Qt::Key_Space);
    QTest::keyClick(&w.view, Qt::Key_Escape);
    EXPECT_FALSE(w.preferences.recording()) << "Escape ends the recording, and the window stays";
    QTest::keyClick(&w.view, Qt::Key_Space);
    QTest::keyClick(&w.view, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(w.settings.hotKey(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.text("hotKey") == u"Ctrl+Alt+J"; }, patience));
    Pixels::keep(w.view.grabWindow(), QStringLiteral("preferences-general"));
}
