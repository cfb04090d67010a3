#pragma once

#include "Scripts.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <memory>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
class Transliterator;
U_NAMESPACE_END

// ICU's transliterations into Latin letters, made once and kept. Not for several threads at
// once: the owner serialises its calls.
class IcuTransforms {
public:
    IcuTransforms();
    ~IcuTransforms();
    IcuTransforms(const IcuTransforms&) = delete;
    IcuTransforms& operator=(const IcuTransforms&) = delete;

    // Letters of one script in Latin: Cyrillic (BGN/PCGN, in the spelling's own form), Greek
    // (BGN/PCGN), Arabic, Hebrew, Devanagari and others as ICU writes them; Thai with a space
    // between its words. Upper and lower case follow the original word.
    QString latin(QChar::Script script, QStringView letters, Scripts::CyrillicSpelling spelling);

    // Mandarin pinyin with tone marks, one syllable per Han character.
    QStringList pinyin(QStringView han);

private:
    icu::Transliterator* transliterator(const char* id);
    QString transliterate(const char* id, QStringView text);
    QStringList thaiWords(QStringView text);

    std::map<QByteArray, std::unique_ptr<icu::Transliterator>> transliterators_;
    std::unique_ptr<icu::BreakIterator> thaiBreaks_;
};
