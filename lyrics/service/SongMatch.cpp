/*
 * Compares titles and artist credits as normalised text, so that different spellings of one song
 * agree. Both comparisons normalise their two sides first and use comparable() to find pairs that
 * cannot be judged, which titleScore() rates 1 and sameArtist() accepts. If the whole texts do not
 * settle it, titleScore() compares the titles without suffixes and brackets, and sameArtist() the
 * single names in the credits.
 */
#include "SongMatch.h"

#include "Characters.h"
#include "Whitespace.h"

#include <QRegularExpression>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace {

QString normalizeWith(const UNormalizer2* normalizer, const QString& text)
{
    QString out(text.size() + 16, Qt::Uninitialized);
    for (;;) {
        // Reset on each pass, since ICU functions return at once when handed a failure code.
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = unorm2_normalize(normalizer, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                                                reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &error);
        if (error == U_BUFFER_OVERFLOW_ERROR) {
            // On overflow ICU reports the length it needs, so the next pass fits.
            out.resize(length);
            continue;
        }
        // Any other failure gives the input back unchanged.
        if (U_FAILURE(error))
            return text;
        out.resize(length);
        return out;
    }
}

bool isPlainAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Case-, diacritic- and width-insensitive: NFKC with full case folding (ß gives ss, full-width
// letters their ordinary forms), then canonical decomposition so that accents stand apart as
// non-spacing marks, which are dropped. What remains is composed again, so Hangul syllables stay
// syllables and the folded text reads as the same script.
QString fold(const QString& text)
{
    if (isPlainAscii(text))
        return text.toLower();
    UErrorCode error = U_ZERO_ERROR;
    static const UNormalizer2* const compatibilityCaseFold = unorm2_getNFKCCasefoldInstance(&error);
    static const UNormalizer2* const decompose = unorm2_getNFDInstance(&error);
    static const UNormalizer2* const compose = unorm2_getNFCInstance(&error);
    const QString decomposed = normalizeWith(decompose, normalizeWith(compatibilityCaseFold, text));

    QString out;
    out.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size();) {
        char32_t c;
        // Advances i by one or two units, so a surrogate pair is read as one character.
        U16_NEXT(decomposed.utf16(), i, decomposed.size(), c);
        if (u_charType(UChar32(c)) != U_NON_SPACING_MARK)
            out.append(QStringView(QChar::fromUcs4(c)));
    }
    return normalizeWith(compose, out);
}

bool isApostrophe(char32_t c)
{
    return c == 0x27 || c == 0x60 || c == 0x2018 || c == 0x2019;
}

// Letters, marks and numbers.
bool isAlphanumeric(char32_t c)
{
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// Matches from the first dash with whitespace on both sides: "Song - Live - 2011" is cut to
// "Song", while the hyphen in "Jay-Z" stays.
const QRegularExpression& spacedDashSuffix()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\s+-\s+.*$)"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& bracketedPart()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\s*[\(\[][^\)\]]*[\)\]])"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The word boundaries keep "and" from splitting "Anderson". The abbreviations that may end in a
// dot look ahead for whitespace instead, because there is no word boundary between a dot and a
// space.
const QRegularExpression& artistSeparator()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\s*(?:,|&|\+|;|/|\bfeat\.?(?=\s)|\bft\.?(?=\s)|\bfeaturing\b|\bwith\b|\bvs\.?(?=\s)|\bx\b|\band\b)\s*)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

namespace SongMatch {

QString normalize(const QString& text)
{
    // Replaced after folding, so that a full-width ampersand, which folding turns into "&", is
    // caught too. The loop below absorbs surplus spaces: "R&B" gives "r and b".
    const QString folded = fold(text).replace(u'&', QStringLiteral(" and "));
    QString out;
    out.reserve(folded.size());
    bool pendingSeparator = false;
    for (qsizetype i = 0; i < folded.size();) {
        char32_t c;
        U16_NEXT(folded.utf16(), i, folded.size(), c);
        // Skipped without marking a separator, so "don't" gives "dont", while the slash in "AC/DC"
        // gives "ac dc".
        if (isApostrophe(c))
            continue;
        if (!isAlphanumeric(c)) {
            pendingSeparator = true;
            continue;
        }
        // The space is written only when another word follows, so runs of separators shrink to one
        // and none is left at either end.
        if (pendingSeparator && !out.isEmpty())
            out.append(u' ');
        out.append(QStringView(QChar::fromUcs4(c)));
        pendingSeparator = false;
    }
    return out;
}

QString baseTitle(const QString& title)
{
    QString base = title;
    base.remove(spacedDashSuffix());
    base.remove(bracketedPart());
    base = trimSpaces(base);
    return base.isEmpty() ? title : base;
}

bool comparable(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && isPlainAscii(a) == isPlainAscii(b);
}

int titleScore(const QString& candidate, const QString& wanted)
{
    const QString na = normalize(candidate);
    const QString nb = normalize(wanted);
    if (!comparable(na, nb))
        return 1;
    if (na == nb)
        return 2;
    const QString ba = normalize(baseTitle(candidate));
    const QString bb = normalize(baseTitle(wanted));
    // Asked again because the cut can remove the only non-ASCII part of a title or leave nothing
    // that survives normalising.
    if (!comparable(ba, bb))
        return 1;
    if (ba == bb)
        return 2;
    const int countA = characterCount(ba);
    const int countB = characterCount(bb);
    const QString& shorter = countA <= countB ? ba : bb;
    const QString& longer = countA <= countB ? bb : ba;
    const int shorterCount = std::min(countA, countB);
    const int longerCount = std::max(countA, countB);
    // Containment counts only if the shorter title makes up at least 60 % of the longer: "hello"
    // in "hello me" is 5/8 = 0.625 and scores 1, in "hello you" it is 5/9 = 0.56 and scores 0.
    if (longer.contains(shorter) && double(shorterCount) / double(longerCount) >= 0.6)
        return 1;
    return 0;
}

QStringList artists(const QString& credit)
{
    QString split = credit;
    // Splits the raw credit, since normalize() would already have removed the commas and slashes.
    split.replace(artistSeparator(), QStringLiteral("\x1f"));
    QStringList names;
    for (const QString& piece : split.split(u'\x1f')) {
        QString name = normalize(piece);
        // Adjacent separators, as in "A, & B", leave an empty piece between them, which is
        // dropped.
        if (!name.isEmpty())
            names.append(std::move(name));
    }
    return names;
}

bool sameArtist(const QString& candidate, const QString& wanted)
{
    const QString na = normalize(candidate);
    const QString nb = normalize(wanted);
    // Containment works on plain text, so "queen" matches "queen and david bowie" without
    // splitting the credits.
    if (!comparable(na, nb) || na == nb || na.contains(nb) || nb.contains(na))
        return true;
    const QStringList namesA = artists(candidate);
    const QStringList namesB = artists(wanted);
    // One shared name is enough: "A & B" and "B, C" agree on b.
    return std::any_of(namesA.cbegin(), namesA.cend(), [&namesB](const QString& name) { return namesB.contains(name); });
}

} // namespace SongMatch
