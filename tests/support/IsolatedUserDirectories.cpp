/*
 * Creates one folder per variable under root and exports its path, affecting this process and
 * children it starts later.
 */
#include "IsolatedUserDirectories.h"

#include <QDir>

#include <sys/stat.h>

void isolateUserDirectories(const QString& root)
{
    // Returns the path so that the runtime folder can also be restricted to its owner.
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
