#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One morpheme of a Japanese line as the dictionary reads it.
struct Morpheme {
    enum class Kind {
        word,      // nouns, adverbs, interjections, ...: a word of their own
        verb,      // verbs and adjectives: their endings join them
        ending,    // auxiliaries and endings that join the verb before them (た, ない, ます, て, てる, れる)
        copula,    // auxiliaries that stand alone after a noun (です, だ) but join a verb
        particle,  // read as pronounced: は "wa", へ "e", を "o"
        prefix,    // joins the word after it (お, ご)
        suffix,    // joins the word before it (さん, たち, 時)
    };

    QString surface;
    QString reading;       // katakana as written (トウキョウ); empty when the dictionary does not know it
    QString pronunciation; // katakana as spoken (トーキョー)
    Kind kind = Kind::word;

    bool operator==(const Morpheme&) const = default;
};

namespace JapaneseWords {

// The line's words in Hepburn: a verb or adjective keeps its endings, particles stand alone,
// prefixes and suffixes stay on their word. Long vowels come from the pronunciation where the
// reading lengthens a vowel (おう, おお, うう, ああ, ええ); "ei" and "ii" stay as written.
QStringList romanize(const QList<Morpheme>& morphemes);

} // namespace JapaneseWords
