/*
 * Turns letters of other scripts into Latin through ICU. latin() picks a transform id from the
 * script and, for Cyrillic, the spelling; transliterate() then fetches the transliterator for that
 * id and runs it over a copy of the text. Thai is first split into words, each transliterated on
 * its own and joined with spaces. Transliterators and the Thai word breaker are made at first use
 * and kept in the object without a lock. When ICU cannot supply one, text stays as written, or
 * unsplit for Thai.
 */
#include "IcuTransforms.h"

#include "RomanizeLog.h"

#include <algorithm>

#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// The length is passed because a QStringView need not end in a null. The constructor copies, so
// the result may be changed in place.
icu::UnicodeString toIcu(QStringView text) { return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size())); }

// Composed, as text usually is: ICU leaves some accents as combining marks (Greek ó as o + ◌́).
QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()).normalized(QString::NormalizationForm_C);
}

const char* cyrillicTransform(Scripts::CyrillicSpelling spelling)
{
    using Spelling = Scripts::CyrillicSpelling;
    // In each id the semicolon chains two transforms: the general one runs over the output of the
    // first and finds only the Cyrillic letters that it left.
    switch (spelling) {
    case Spelling::ukrainian: return "Ukrainian-Latin/BGN; Cyrillic-Latin";
    case Spelling::bulgarian: return "Bulgarian-Latin/BGN; Cyrillic-Latin";
    case Spelling::serbian: return "Serbian-Latin/BGN; Cyrillic-Latin";
    case Spelling::macedonian: return "Macedonian-Latin/BGN; Cyrillic-Latin";
    case Spelling::kazakh: return "Kazakh-Latin/BGN; Cyrillic-Latin";
    case Spelling::russian: break;
    }
    return "Russian-Latin/BGN; Cyrillic-Latin";
}

const char* transformFor(QChar::Script script, Scripts::CyrillicSpelling spelling)
{
    switch (script) {
    // BGN/PCGN spells Russian as English readers say it (zh, kh, shch, ya), and the other
    // languages in their own Latin letters (Serbian "ljubav"); what a table does not cover gets
    // ICU's general Cyrillic.
    case QChar::Script_Cyrillic: return cyrillicTransform(spelling);
    // Modern Greek as pronounced, without the scholarly marks of the other forms.
    case QChar::Script_Greek: return "Greek-Latin/BGN";
    case QChar::Script_Arabic: return "Arabic-Latin";
    case QChar::Script_Hebrew: return "Hebrew-Latin";
    case QChar::Script_Thai: return "Thai-Latin";
    case QChar::Script_Devanagari: return "Devanagari-Latin";
    default: return "Any-Latin";
    }
}

constexpr QChar maiYamok(0x0E46); // ๆ

// The transliteration written in the original word's case: ICU spells a capital Я as "YA".
QString inCaseOf(QStringView original, const QString& latin)
{
    // Counts letters only, so combining marks and apostrophes do not hide that a word is all
    // capitals.
    int letters = 0;
    int upper = 0;
    bool firstUpper = false;
    for (QChar c : original) {
        if (!c.isLetter())
            continue;
        if (c.isUpper()) {
            firstUpper = firstUpper || letters == 0;
            ++upper;
        }
        ++letters;
    }
    // A lone capital does not count as an all-capitals word: Я has one letter and goes on to the
    // next test, giving "Ya", while ЯМА becomes "YAMA".
    if (letters > 1 && upper == letters)
        return latin.toUpper();
    // Only a word whose single capital is its first letter is titled. Other mixtures, and scripts
    // without case, keep what ICU wrote. The search skips any leading sign that is not a letter.
    if (firstUpper && upper == 1) {
        QString titled = latin.toLower();
        const auto first = std::find_if(titled.begin(), titled.end(), [](QChar c) { return c.isLetter(); });
        if (first != titled.end())
            *first = first->toUpper();
        return titled;
    }
    return latin;
}

} // namespace

// Defined here because the header only declares the ICU classes, and the unique_ptr members need
// the complete types to delete them.
IcuTransforms::IcuTransforms() = default;
IcuTransforms::~IcuTransforms() = default;

// Returns a pointer the map owns, or null when ICU has no such transform. Map entries do not move,
// so the pointer stays valid while others are added.
icu::Transliterator* IcuTransforms::transliterator(const char* id)
{
    const QByteArray key(id);
    const auto found = transliterators_.find(key);
    if (found != transliterators_.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status)) {
        qCWarning(romanizeLog) << "ICU has no transliteration" << id << "-" << u_errorName(status) << "- those letters stay as written";
        made.reset();
    }
    // A failed id is stored as null too, so it is neither tried nor logged again.
    return transliterators_.emplace(key, std::move(made)).first->second.get();
}

QString IcuTransforms::transliterate(const char* id, QStringView text)
{
    icu::Transliterator* t = transliterator(id);
    if (!t)
        return text.toString();
    icu::UnicodeString s = toIcu(text);
    t->transliterate(s);
    return fromIcu(s);
}

QStringList IcuTransforms::thaiWords(QStringView text)
{
    if (!thaiBreaks_) {
        UErrorCode status = U_ZERO_ERROR;
        thaiBreaks_.reset(icu::BreakIterator::createWordInstance(icu::Locale("th"), status));
        if (U_FAILURE(status)) {
            qCWarning(romanizeLog) << "ICU cannot split Thai into words -" << u_errorName(status);
            thaiBreaks_.reset();
        }
    }
    if (!thaiBreaks_)
        return {text.toString()};
    const icu::UnicodeString s = toIcu(text);
    // The iterator refers to s rather than owning a copy, so s must live until the loop ends. Each
    // call sets new text before it reads boundaries.
    thaiBreaks_->setText(s);
    QStringList words;
    // Boundaries are UTF-16 offsets, so they index the QStringView directly. Empty text reaches
    // DONE at once and gives no words.
    for (int32_t start = thaiBreaks_->first(), end = thaiBreaks_->next(); end != icu::BreakIterator::DONE; start = end, end = thaiBreaks_->next())
        words.append(text.sliced(start, end - start).toString());
    return words;
}

QString IcuTransforms::latin(QChar::Script script, QStringView letters, Scripts::CyrillicSpelling spelling)
{
    const char* id = transformFor(script, spelling);
    if (script == QChar::Script_Thai) {
        QStringList words;
        for (QString word : thaiWords(letters)) {
            // Mai yamok says the word before it twice (เด็กๆ "dĕk dĕk"); ICU would write it as «.
            const bool repeated = word.endsWith(maiYamok);
            while (word.endsWith(maiYamok))
                word.chop(1);
            // A piece made only of ๆ is empty by now, and the repeat below then takes the last
            // word of the list. With no word before it, the mark is dropped.
            if (!word.isEmpty())
                words.append(transliterate(id, word));
            if (repeated && !words.isEmpty())
                words.append(words.constLast());
        }
        return words.join(u' ');
    }
    return inCaseOf(letters, transliterate(id, letters));
}

QStringList IcuTransforms::pinyin(QStringView han)
{
    // Han-Latin puts spaces between syllables: 中国 becomes "zhōng guó" and yields two entries.
    // Without the transform the characters come back unsplit as one entry.
    return transliterate("Han-Latin", han).split(u' ', Qt::SkipEmptyParts);
}
