#pragma once

#include "IcuTransforms.h"
#include "JapaneseReader.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <mutex>

// Writes lyric lines in Latin letters. It keeps what is costly to make (the Japanese dictionary,
// ICU's transliterators) from one song to the next; songs romanized on several threads at once
// take turns.
class Romanizer {
public:
    explicit Romanizer(const QString& japaneseDictionary = JapaneseReader::standardDictionary());

    // One entry per line: the line in Latin letters, or an empty string for a line that needs
    // none (already Latin, or empty). The whole song decides whether kanji read as Japanese.
    QStringList song(const QStringList& lines);

    // Japanese is read with the dictionary; without it kana are romanized alone and kanji read
    // as Chinese.
    bool readsJapanese() const { return reader_.isAvailable(); }

    // The one the application and the command line share.
    static Romanizer& shared();

private:
    QString line(QStringView text, bool japaneseSong);
    QStringList japaneseWords(const QString& text);
    QStringList kanaAndPinyin(QStringView text);

    JapaneseReader reader_;
    IcuTransforms icu_;
    std::mutex mutex_;
};
