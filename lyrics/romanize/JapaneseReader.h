#pragma once

#include "JapaneseWords.h"

#include <QList>
#include <QString>
#include <QStringView>

struct MecabLibrary;
struct mecab_lattice_t;
struct mecab_model_t;
struct mecab_t;

// Reads Japanese text into morphemes with MeCab and the IPA dictionary (mecab-ipadic-utf8).
// The dictionary is loaded once, and every call parses in the same lattice, so its memory is
// not made anew for each line: one thread at a time, the owner serialises the calls. MeCab's
// library itself is loaded with the first reader (MecabLibrary).
class JapaneseReader {
public:
    // Where Debian installs the IPA dictionary. It is named rather than taken from mecabrc,
    // whose default may be another dictionary with other fields.
    static QString standardDictionary();

    explicit JapaneseReader(const QString& dictionaryFolder = standardDictionary());
    ~JapaneseReader();
    JapaneseReader(const JapaneseReader&) = delete;
    JapaneseReader& operator=(const JapaneseReader&) = delete;

    bool isAvailable() const { return tagger_ != nullptr; }
    // Why the dictionary could not be loaded; empty when it was.
    QString error() const { return error_; }

    // The morphemes of text (no spaces or punctuation expected); empty without a dictionary.
    QList<Morpheme> morphemes(QStringView text);

private:
    void release();

    const MecabLibrary* mecab_ = nullptr;
    mecab_model_t* model_ = nullptr;
    mecab_t* tagger_ = nullptr;
    mecab_lattice_t* lattice_ = nullptr;
    QString error_;
};
