#pragma once

#include <QString>

// The version the menu shows after the application's name: the release name when the build
// has one, else the project version, else "dev".
QString versionText(const QString& releaseName, const QString& version);
// The same for this build.
QString versionText();
