// Entry point of every test program: points all user directories at a fresh temporary
// folder first, so no test can read or write a real user's settings, cache or log.
#include "IsolatedUserDirectories.h"

#if defined(TUNEWISP_WIDGETS_TEST_MAIN)
#include <QApplication>
#elif defined(TUNEWISP_GUI_TEST_MAIN)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    isolateUserDirectories(root.path());

#if defined(TUNEWISP_GUI_TEST_MAIN) || defined(TUNEWISP_WIDGETS_TEST_MAIN)
    // Fonts, text layout and offscreen windows need the GUI application, but no display. A run
    // that names a platform (the views on a real X server, with OpenGL) keeps it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#if defined(TUNEWISP_WIDGETS_TEST_MAIN)
    QApplication app(argc, argv); // menus
#elif defined(TUNEWISP_GUI_TEST_MAIN)
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
