/*
 * Sorts the characters of a lyric line by how they must be romanized. runs() asks kindOf() about
 * each code point and gathers neighbours of one kind into a run, while the other functions answer
 * questions about a line or song: whether it needs romanizing, whether it is Japanese and which
 * Cyrillic spelling it uses.
 */
#include "Scripts.h"

#include "CjkMarks.h"

#include <algorithm>

namespace {

using Kind = Scripts::Run::Kind;

bool isLatinOrShared(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown;
}

// Whole syllables only. Single jamo fall outside this range and end up as Kind::other.
bool isHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// Marks that belong to Japanese words though Unicode counts them as shared: the long vowel
// mark, the half-width voicing marks and the iteration mark.
bool isJapaneseMark(char32_t c) { return c == U'ー' || c == U'ｰ' || c == U'ﾞ' || c == U'ﾟ' || c == U'々' || c == U'〆'; }

// The order of the tests matters: the Japanese test must precede the Han one, or kanji in a
// Japanese song would be read as Chinese, and the long vowel mark must be caught before shared
// characters are kept.
Kind kindOf(char32_t c, QChar::Script script, bool japaneseSong)
{
    if (QChar::isSpace(c))
        return Kind::space;
    if (CjkMarks::of(c))
        return Kind::mark;
    if (japaneseSong && (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana || isJapaneseMark(c)))
        return Kind::japanese;
    if (script == QChar::Script_Han)
        return Kind::chinese;
    if (isHangulSyllable(c))
        return Kind::korean;
    if (isLatinOrShared(script))
        return Kind::kept;
    return Kind::other;
}

} // namespace

namespace Scripts {

bool needsRomanization(QStringView line)
{
    const QList<uint> codePoints = line.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(), [](uint c) { return !isLatinOrShared(QChar::script(c)); });
}

bool hasKana(QStringView line)
{
    const QList<uint> codePoints = line.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(), [](uint c) {
        const QChar::Script script = QChar::script(c);
        return script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    });
}

bool isJapaneseSong(const QStringList& lines)
{
    // One line with kana is enough, so lines of kanji alone in the same song are read as Japanese
    // too.
    return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return hasKana(line); });
}

CyrillicSpelling cyrillicSpelling(QStringView line)
{
    struct OwnLetters {
        const char16_t* letters;
        CyrillicSpelling spelling;
    };
    static constexpr OwnLetters spellings[] = {
        {u"ӘҒҚҢӨҰҮҺәғқңөұүһ", CyrillicSpelling::kazakh},
        {u"ЃЌЅѓќѕ", CyrillicSpelling::macedonian},
        {u"ЂЋЈЉЊЏђћјљњџ", CyrillicSpelling::serbian},
        {u"ЄІЇҐєіїґ", CyrillicSpelling::ukrainian},
        {u"ЫЭЁыэё", CyrillicSpelling::russian},
    };
    // The first row with a match wins, so order counts. Kazakh also uses і and ы, and Macedonian
    // also uses ј, љ, њ and џ, so these rows stand before the ones that list those letters.
    for (const OwnLetters& own : spellings) {
        if (std::any_of(line.begin(), line.end(), [&own](QChar c) { return QStringView(own.letters).contains(c); }))
            return own.spelling;
    }
    // Russian writes ъ before е, ё, ю or я, as in объект. Elsewhere, as in път, or at the end of
    // the line, it points to Bulgarian.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].toLower() == u'ъ' && (i + 1 == line.size() || !QStringView(u"еёюя").contains(line[i + 1].toLower())))
            return CyrillicSpelling::bulgarian;
    }
    return CyrillicSpelling::russian;
}

QList<Run> runs(QStringView line, bool japaneseSong)
{
    QList<Run> result;
    // For "เด็ก ๆ" the space run is removed, so the mark joins the Thai run and latin() can see it
    // beside its word.
    for (const char32_t c : line.toUcs4()) {
        // Thai's mai yamok repeats the word before it, and is often written after a space.
        if (c == U'ๆ' && result.size() >= 2 && result.back().kind == Kind::space && result[result.size() - 2].script == QChar::Script_Thai)
            result.removeLast();
        const QChar::Script script = QChar::script(c);
        Kind kind = kindOf(c, script, japaneseSong);
        // A combining mark stays with the letter it marks.
        if (script == QChar::Script_Inherited && !result.isEmpty() && result.back().kind != Kind::space && result.back().kind != Kind::mark)
            kind = result.back().kind;
        // Only Kind::other records a script. A combining mark gets Script_Unknown, which the next
        // test accepts as continuing a run of whatever script.
        const QChar::Script runScript = kind == Kind::other && script != QChar::Script_Inherited ? script : QChar::Script_Unknown;
        const bool continues = !result.isEmpty() && result.back().kind == kind && kind != Kind::mark
                               && (kind != Kind::other || runScript == QChar::Script_Unknown || result.back().script == runScript);
        // Marks always start a new run, and so does a change of script within Kind::other, because
        // each such run is transliterated with one transform.
        if (!continues)
            result.append({kind, runScript, QString()});
        result.back().text += QStringView(QChar::fromUcs4(c));
    }
    return result;
}

} // namespace Scripts
