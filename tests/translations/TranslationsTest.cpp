/*
 * Checks the translations in three places: the .ts files against the sources, the choice of a .qm
 * file for a user's languages, and the texts that come out once a file is loaded. The first test
 * lets lupdate update copies and reads them back through entries() and placeholders(). The other
 * two go through Translations::fileFor, and the last one installs the file it names. The file
 * lists, folders and the lupdate program come in as macros, which the build has to define.
 */
#include "../player/ModelFakes.h"

#include "FloaterContent.h"
#include "LyricsCorrections.h"
#include "LrcSave.h"
#include "Lookup.h"
#include "LyricsService.h"
#include "OverlayActions.h"
#include "SettingsTable.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty when done
};

// Streams through a .ts file and appends one Entry at each translation element, by which time its
// context and source have been read. A file that can't be opened gives an empty list, so the
// caller has to check the size.
QList<Entry> entries(const QString& tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> result;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    // readNextStartElement() also returns false at a closing tag, so it can't end the loop by
    // itself. atEnd() does, and it is true after a parse error too.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entry = Entry{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attributes belong to the start tag, so they are read before readElementText()
            // moves on to the end tag.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // Plural forms sit in child elements, which readElementText() treats as an error by
            // default; here their texts are joined.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            result.append(entry);
        }
    }
    return result;
}

// A set ignores order and repetition, so "%1 of %2" and "%2 von %1" match. One digit is taken, so
// "%10" counts as "%1".
std::set<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QStringList tsFiles()
{
    return QString::fromUtf8(TUNEWISP_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

} // namespace

// lupdate over today's sources, into copies of the .ts files: a text added, changed or removed in
// the code since the last translation shows up as unfinished or vanished.
TEST(Translations, EveryTextIsTranslatedAndNoneIsLeftOver)
{
    // lupdate rewrites the files it is given, so it works on copies that vanish with this folder.
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    QStringList copied;
    for (const QString& ts : tsFiles()) {
        const QString copy = copies.filePath(QFileInfo(ts).fileName());
        ASSERT_TRUE(QFile::copy(ts, copy)) << ts.toStdString();
        copied.append(copy);
    }
    // A list that came in short would leave languages unchecked without a failure. Adding a
    // language means raising this number.
    ASSERT_EQ(copied.size(), 7);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // What follows -ts is taken as files to update, so the copies go last. The @ file lists the
    // sources to scan.
    lupdate.start(QStringLiteral(TUNEWISP_LUPDATE), QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                                                 QStringLiteral("@" TUNEWISP_TRANSLATED_SOURCES), QStringLiteral("-ts")}
                                                        + copied);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    for (const QString& copy : copied) {
        const QString language = QFileInfo(copy).completeBaseName();
        const QList<Entry> all = entries(copy);
        // An unreadable file has no entries, and the loop below would pass without checking
        // anything.
        EXPECT_GT(all.size(), 50) << language.toStdString();
        for (const Entry& e : all) {
            EXPECT_TRUE(e.type.isEmpty()) << language.toStdString() << ": " << e.type.toStdString() << " in " << e.context.toStdString()
                                          << ": " << e.source.toStdString();
            if (e.type.isEmpty()) {
                EXPECT_FALSE(e.translation.trimmed().isEmpty()) << language.toStdString() << ": " << e.source.toStdString();
                // A lost placeholder drops its value from the text, and an extra one stays visible
                // as a bare marker.
                EXPECT_EQ(placeholders(e.translation), placeholders(e.source))
                    << language.toStdString() << ": " << e.source.toStdString() << " -> " << e.translation.toStdString();
            }
        }
    }
}

// The first of the user's languages that is shipped wins; English, which needs no file, wins where
// the user puts it.
TEST(Translations, TheUsersFirstShippedLanguageIsLoaded)
{
    struct Case {
        QStringList languages;
        const char* file;
    };
    const QString folder = QStringLiteral(TUNEWISP_QM_FOLDER);
    // uiLanguages() also lists less specific names, so de_AT and fr_CA reach the plain de and fr
    // files. Swedish has no file: with German behind it German is loaded, and alone it gives none.
    for (const Case& c : {Case{QLocale(QStringLiteral("de_DE")).uiLanguages(), "tunewisp_de.qm"},
                          Case{QLocale(QStringLiteral("de_AT")).uiLanguages(), "tunewisp_de.qm"},
                          Case{QLocale(QStringLiteral("pt_BR")).uiLanguages(), "tunewisp_pt_BR.qm"},
                          Case{QLocale(QStringLiteral("zh_CN")).uiLanguages(), "tunewisp_zh_CN.qm"},
                          Case{QLocale(QStringLiteral("ja_JP")).uiLanguages(), "tunewisp_ja.qm"},
                          Case{QLocale(QStringLiteral("ko_KR")).uiLanguages(), "tunewisp_ko.qm"},
                          Case{QLocale(QStringLiteral("fr_CA")).uiLanguages(), "tunewisp_fr.qm"},
                          Case{QLocale(QStringLiteral("es_MX")).uiLanguages(), "tunewisp_es.qm"},
                          Case{{QStringLiteral("sv-SE"), QStringLiteral("de-DE")}, "tunewisp_de.qm"},
                          Case{{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, ""},
                          Case{QLocale(QStringLiteral("en_US")).uiLanguages(), ""},
                          Case{QLocale::c().uiLanguages(), ""},
                          Case{QLocale(QStringLiteral("sv_SE")).uiLanguages(), ""}}) {
        const QString file = Translations::fileFor(c.languages, folder);
        // An empty path has an empty file name, so "" in the table stands for no file, which means
        // English.
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromLatin1(c.file)) << c.languages.join(u',').toStdString();
    }
}

// What a German user reads: a menu title and a status, through the shipped file.
TEST(Translations, TheMenuAndTheStatusesSpeakTheLoadedLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(Translations::fileFor({QStringLiteral("de-DE")}, QStringLiteral(TUNEWISP_QM_FOLDER))));
    QCoreApplication::installTranslator(&german);

    MemorySettingsStore store;
    OverlaySettings settings(store);
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    PlayerModel model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics});
    // No server can listen on port 0, so this service never gets a real answer.
    LyricsService service(QUrl(QStringLiteral("http://127.0.0.1:0")), QString());
    LyricsChoices choices{QString()};
    const LyricsCorrections corrections(model, service, choices, {});
    using Command = OverlayActions::Command;
    // Builds the actions anew at each call, so the title is made under the translator installed at
    // that moment. Whatever follows a tab in the text is cut off.
    const auto quitTitle = [&] { return OverlayActions(settings, model, corrections).command(Command::quit).text().section(u'\t', 0, 0); };

    EXPECT_EQ(quitTitle(), QStringLiteral("Tunewisp beenden"));
    settings.setSyncOffset(0.5);
    OverlayActions actions(settings, model, corrections);
    EXPECT_EQ(actions.command(Command::resetOffset).text(), QStringLiteral("Zurücksetzen (jetzt +0.50 s)"));
    EXPECT_EQ(SettingsTable::caseTitle(SettingKey::style, int(FloaterStyle::glass)), QStringLiteral("Milchglas"));
    // The reasons a failure gives reach the user's dialogs in the user's language.
    EXPECT_EQ(LookupError::server(503, QStringLiteral("lrclib.net")).reason, QStringLiteral("HTTP 503 von lrclib.net"));
    QTemporaryDir folder;
    EXPECT_EQ(LrcSave::write(QFile::encodeName(folder.path()), QStringLiteral("x"), true).reason, folder.path() + QStringLiteral(" ist ein Ordner"));
    EXPECT_EQ(statusMessage(false, PlaybackState::notRunning, std::nullopt, QString()).title, QStringLiteral("Es wird nichts abgespielt"));
    EXPECT_EQ(statusMessage(false, PlaybackState::stopped, std::nullopt, QStringLiteral("VLC media player")).subtitle,
              QStringLiteral("Starten Sie die Wiedergabe in VLC media player"));

    QCoreApplication::removeTranslator(&german);
    // Without the translator the source text itself comes back, which is the English one.
    EXPECT_EQ(quitTitle(), QStringLiteral("Quit Tunewisp"));
}
