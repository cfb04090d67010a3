// Entry point of every test program: points all user directories at a fresh temporary
// folder first, so no test can read or write a real user's settings, cache or log.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

void isolateUserDirectories(const QString& root)
{
    const auto point = [&root](const char* variable, const char* folder) {
        const QString path = root + u'/' + QLatin1String(folder);
        QDir().mkpath(path);
        qputenv(variable, path.toUtf8());
        return path;
    };
    point("HOME", "home");
    point("XDG_CACHE_HOME", "cache");
    point("XDG_CONFIG_HOME", "config");
    point("XDG_STATE_HOME", "state");
    point("XDG_DATA_HOME", "data");
    ::chmod(point("XDG_RUNTIME_DIR", "runtime").toLocal8Bit().constData(), 0700);
}

} // namespace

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
