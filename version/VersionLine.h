#pragma once

#include <QString>

// What --version prints: "tunewisp-cli 0.1.0", and "tunewisp-cli 0.1.0 (git 87ac464d1e2f)" for a
// build from a git checkout.
QString versionLine(const QString& program, const QString& version, const QString& commit);

// The line of this build.
QString versionLine(const QString& program);
