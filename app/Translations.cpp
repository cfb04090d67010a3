#include "Translations.h"

#include "AppLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// English is what the sources are written in: nothing to load.
bool isEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

namespace Translations {

QString folder()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/tunewisp/translations")));
}

QString fileFor(const QStringList& uiLanguages, const QString& folder)
{
    for (const QString& language : uiLanguages) {
        const QLocale wanted(language);
        if (isEnglish(wanted))
            return {};
        // QTranslator knows the fallbacks (pt_BR, then pt; zh_Hans_CN, then zh_CN, ...).
        QTranslator probe;
        if (probe.load(wanted, QStringLiteral("tunewisp"), QStringLiteral("_"), folder))
            return probe.filePath();
    }
    return {};
}

void install(QCoreApplication& app, const QLocale& locale)
{
    const QString file = fileFor(locale.uiLanguages(), folder());
    if (file.isEmpty()) {
        if (!isEnglish(locale))
            qCInfo(appLog) << "no translation for" << locale.uiLanguages() << "in" << folder() << "- the texts stay English";
        return;
    }
    auto* ours = new QTranslator(&app);
    if (!ours->load(file)) {
        qCWarning(appLog) << "cannot read" << file << "- the texts stay English";
        delete ours;
        return;
    }
    QCoreApplication::installTranslator(ours);
    // Qt's own texts (the buttons of a dialog) in the same language, where Debian's package has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(ours->language()), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    qCInfo(appLog) << "texts in" << ours->language() << "from" << file;
}

} // namespace Translations
