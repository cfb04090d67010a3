#include "VersionText.h"

#include <tunewisp/Version.h>

QString versionText(const QString& releaseName, const QString& version)
{
    // The build leaves an unset name empty; empty means absent.
    if (!releaseName.isEmpty())
        return releaseName;
    if (!version.isEmpty())
        return version;
    return QStringLiteral("dev");
}

QString versionText()
{
    return versionText(QString::fromUtf8(tunewisp::releaseName), QString::fromUtf8(tunewisp::version));
}
