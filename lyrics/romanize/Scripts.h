#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Which parts of a lyric line are in which script, and so which reader romanizes them.
namespace Scripts {

// The line has letters of a script other than Latin.
bool needsRomanization(QStringView line);

// The line has hiragana or katakana.
bool hasKana(QStringView line);

// A song is Japanese when any of its lines has kana; its kanji are then read as Japanese,
// and in any other song as Chinese.
bool isJapaneseSong(const QStringList& lines);

// Which spelling of Cyrillic a line is in, as far as its romanization differs, by the letters
// only that spelling has: Kazakh (ә, ғ, қ, ң, ө, ұ, ү, һ), Macedonian (ѓ, ќ, ѕ), Serbian (ђ, ћ,
// and ј, љ, њ, џ without Macedonian's), Ukrainian (є, ї, ґ, і); Bulgarian by a ъ that is a vowel
// (България), which Russian writes only before е, ё, ю or я (подъезд), in a line without
// Russian's own ы, э and ё; Russian for the others.
enum class CyrillicSpelling { russian, ukrainian, bulgarian, serbian, macedonian, kazakh };

CyrillicSpelling cyrillicSpelling(QStringView line);

// A stretch of a line that one reader handles.
struct Run {
    enum class Kind {
        space,    // white space, the ideographic space included
        kept,     // Latin, digits, punctuation and symbols: kept as written
        mark,     // one CJK punctuation mark (see CjkMarks)
        japanese, // kanji and kana of a Japanese song, with ー and 々
        chinese,  // Han characters of any other song
        korean,   // Hangul syllables
        other,    // letters of another script, with their combining marks
    };

    Kind kind;
    QChar::Script script; // of the letters in an "other" run
    QString text;

    bool operator==(const Run&) const = default;
};

QList<Run> runs(QStringView line, bool japaneseSong);

} // namespace Scripts
