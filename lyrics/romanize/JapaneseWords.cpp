#include "JapaneseWords.h"

#include "Kana.h"

#include <optional>

namespace {

using Kind = Morpheme::Kind;

QChar vowelOf(QChar kana)
{
    const QString romaji = Kana::hepburn(QStringView(&kana, 1));
    return romaji.isEmpty() ? QChar() : romaji.back();
}

// Whether the kana after a syllable with the given vowel only lengthens it.
bool lengthens(QChar vowel, QChar kana)
{
    switch (kana.unicode()) {
    case u'ウ': return vowel == u'o' || vowel == u'u';
    case u'オ': return vowel == u'o';
    case u'ア': return vowel == u'a';
    case u'エ': return vowel == u'e';
    default: return false;
    }
}

// The reading with ー where the pronunciation lengthens a vowel. Readings and pronunciations
// that do not line up kana for kana (言う イウ / ユー) keep the reading.
QString spokenKana(const Morpheme& m)
{
    if (m.reading.isEmpty())
        return Kana::toKatakana(m.surface);
    if (m.kind == Kind::particle && !m.pronunciation.isEmpty())
        return m.pronunciation;
    if (m.pronunciation.size() != m.reading.size())
        return m.reading;
    QString kana = m.reading;
    for (qsizetype i = 1; i < kana.size(); ++i) {
        if (m.pronunciation[i] == u'ー' && lengthens(vowelOf(kana[i - 1]), kana[i]))
            kana[i] = u'ー';
    }
    return kana;
}

bool joinsPrevious(Kind kind, Kind previous)
{
    switch (kind) {
    case Kind::suffix: return true;
    case Kind::ending: return previous == Kind::verb || previous == Kind::ending || previous == Kind::copula;
    case Kind::copula: return previous == Kind::verb || previous == Kind::ending || previous == Kind::copula;
    case Kind::word:
    case Kind::verb:
    case Kind::particle:
    case Kind::prefix: return false;
    }
    return false;
}

} // namespace

namespace JapaneseWords {

QStringList romanize(const QList<Morpheme>& morphemes)
{
    QStringList kanaWords;
    std::optional<Kind> previous;
    for (const Morpheme& m : morphemes) {
        const QString kana = spokenKana(m);
        const bool joins = previous && (*previous == Kind::prefix || joinsPrevious(m.kind, *previous));
        if (!joins)
            kanaWords.append(kana);
        // The volitional う (行こう, 歌おう) is always a long vowel.
        else if (m.kind == Kind::ending && m.surface == u"う" && !kanaWords.back().isEmpty() && lengthens(vowelOf(kanaWords.back().back()), u'ウ'))
            kanaWords.back() += u'ー';
        else
            kanaWords.back() += kana;
        previous = m.kind;
    }
    QStringList words;
    words.reserve(kanaWords.size());
    for (const QString& kana : kanaWords)
        words.append(Kana::hepburn(kana));
    return words;
}

} // namespace JapaneseWords
