// Entry point of every test program: points all user directories at a fresh temporary
// folder first, so no test can read or write a real user's settings, cache or log.
#include "IsolatedUserDirectories.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    isolateUserDirectories(root.path());

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
