#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The overlay in the user's language: our own texts and Qt's (dialog buttons and the like).
namespace Translations {

// Where our .qm files are: share/tunewisp/translations beside the program's bin folder, which is
// the installed layout and the build tree's alike.
QString folder();

// The .qm file in `folder` for the first of the user's languages (LANGUAGE, then the locale, as
// QLocale::uiLanguages gives them) that we ship; empty when English, which needs no file, comes
// first or none is shipped.
QString fileFor(const QStringList& uiLanguages, const QString& folder);

// Installs the translators for the user's language. A language we do not ship leaves the texts
// English, with one log line.
void install(QCoreApplication& app, const QLocale& locale = QLocale());

} // namespace Translations
