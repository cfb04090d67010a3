// The hand-written Japanese table read through MeCab and the IPA dictionary.
#include "JapaneseLines.h"
#include "JapaneseReader.h"
#include "Romanizer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

namespace {

// The kernel lists each library mapped into the process in this file, so a library loaded at run
// time shows up as well. If the file cannot be opened the answer is false.
bool mecabMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libmecab.so");
}

// Read before main: whatever the program links is mapped by then.
const bool mecabMappedAtStart = mecabMapped();

QString withoutSpaces(QString text) { return text.remove(u' '); }

// Global because a Qt message handler is a plain function and cannot capture a local list.
QStringList romanizeLog;

// Keeps the messages of one category and drops the others while it is installed.
void keepRomanizeLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QLatin1String(context.category) == QLatin1String("tunewisp.romanize"))
        romanizeLog.append(message);
}

} // namespace

TEST(JapaneseReading, ReadsTheTableAsWrittenByHand)
{
    // The whole table goes through as one song, with one result for each line in the same order.
    Romanizer romanizer;
    ASSERT_TRUE(romanizer.readsJapanese()) << "mecab-ipadic-utf8 is not installed";
    QStringList song;
    for (const JapaneseLine& line : japaneseLines)
        song.append(QString::fromUtf16(line.japanese));
    const QStringList romanized = romanizer.song(song);
    ASSERT_EQ(romanized.size(), song.size());
    for (qsizetype i = 0; i < song.size(); ++i) {
        const QString expected = QString::fromUtf8(japaneseLines[i].hepburn);
        // Where the dictionary splits words differently, the letters still have to match, so both
        // sides are compared without spaces.
        if (japaneseLines[i].words == WordBoundaries::same)
            EXPECT_EQ(romanized[i], expected) << song[i].toStdString();
        else
            EXPECT_EQ(withoutSpaces(romanized[i]), withoutSpaces(expected)) << song[i].toStdString();
    }
}

TEST(JapaneseReading, LoadsMeCabWithTheFirstReaderNotAtStart)
{
    // Uses the value from before main, because an earlier test in the same process may have loaded
    // the library by now.
    EXPECT_FALSE(mecabMappedAtStart);
    const JapaneseReader reader;
    ASSERT_TRUE(reader.isAvailable()) << reader.error().toStdString();
    EXPECT_TRUE(mecabMapped());
}

TEST(JapaneseReading, WithoutTheDictionaryReadsKanaAloneAndKanjiAsChinese)
{
    // Installed before the romanizer is built, so the message is caught whether it comes from the
    // constructor or from the first song. The previous handler is back before the checks run.
    const QtMessageHandler previous = qInstallMessageHandler(keepRomanizeLog);
    Romanizer romanizer(QStringLiteral("/nonexistent/ipadic"));
    romanizer.song({QStringLiteral("君の名は")});
    qInstallMessageHandler(previous);
    EXPECT_EQ(romanizeLog,
              QStringList{QStringLiteral("no MeCab dictionary in /nonexistent/ipadic: Japanese lines are romanized from their kana alone, "
                                         "with kanji read as Chinese")});

    EXPECT_FALSE(romanizer.readsJapanese());
    // Without the dictionary kana are read sign by sign, so the particle は stays "ha" and the long
    // vowel stays "ou". The kanji get pinyin even beside kana, and the Latin line gives an empty
    // string. These further songs run after the log was taken.
    EXPECT_EQ(romanizer.song({QStringLiteral("きょうは"), QStringLiteral("東京へ"), QStringLiteral("Hello")}),
              (QStringList{QStringLiteral("kyouha"), QStringLiteral("dōng jīng he"), QString()}));
}
