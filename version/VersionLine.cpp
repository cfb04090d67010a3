/*
 * Builds the --version text; the short overload passes this build's version and commit to the full
 * one, which leaves out an empty commit.
 */
#include "VersionLine.h"

#include "BuildCommit.h"

#include <tunewisp/Version.h>

QString versionLine(const QString& program, const QString& version, const QString& commit)
{
    QString line = program + u' ' + version;
    if (!commit.isEmpty())
        line += QStringLiteral(" (git %1)").arg(commit);
    return line;
}

QString versionLine(const QString& program)
{
    return versionLine(program, QString::fromLatin1(tunewisp::version), QString::fromLatin1(tunewisp::buildCommit));
}
