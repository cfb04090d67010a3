#include "Hangul.h"

#include <QList>

#include <array>

namespace {

// Initial consonants in syllable order.
enum Initial { ig, ikk, in, id, itt, ir, im, ib, ipp, is, iss, iNone, ij, ijj, ich, ik, it, ip, ih };
// Final consonants in syllable order (fNone: the syllable ends in its vowel).
enum Final {
    fNone, fg, fkk, fgs, fn, fnj, fnh, fd, fl, flg, flm, flb, fls, flt, flp, flh,
    fm, fb, fbs, fs, fss, fng, fj, fch, fk, ft, fp, fh
};
constexpr int vowelI = 20; // ㅣ

constexpr std::array<const char*, 19> initials{"g", "kk", "n", "d", "tt", "r", "m", "b", "pp", "s", "ss", "", "j", "jj", "ch", "k", "t", "p", "h"};
constexpr std::array<const char*, 21> vowels{"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae", "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "ui", "i"};

// How a final sounds before a consonant or at the end of a word.
constexpr std::array<const char*, 28> plainFinals{"", "k", "k", "k", "n", "n", "n", "t", "l", "k", "m", "l", "l", "l", "p", "l",
                                                  "m", "p", "p", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};

// Before a vowel: what stays in the syllable and what moves on as the next one's initial.
struct Split {
    const char* stays;
    const char* moves;
};
constexpr std::array<Split, 28> liaison{{{"", ""},   {"", "g"},   {"", "kk"},  {"k", "s"},  {"", "n"},   {"n", "j"},   {"", "n"},
                                         {"", "d"},  {"", "r"},   {"l", "g"},  {"l", "m"},  {"l", "b"},  {"l", "s"},   {"l", "t"},
                                         {"l", "p"}, {"", "r"},   {"", "m"},   {"", "b"},   {"p", "s"},  {"", "s"},    {"", "ss"},
                                         {"ng", ""}, {"", "j"},   {"", "ch"},  {"", "k"},   {"", "t"},   {"", "p"},    {"", ""}}};

struct Syllable {
    int initial;
    int vowel;
    int final;
};

// The romanized end of one syllable and start of the next, where they touch.
struct Joint {
    QLatin1String coda;
    QLatin1String onset;
};

Joint joint(QLatin1String coda, QLatin1String onset) { return {coda, onset}; }
Joint joint(const char* coda, const char* onset) { return {QLatin1String(coda), QLatin1String(onset)}; }

bool endsInH(int f) { return f == fh || f == fnh || f == flh; }

Joint beforeVowel(int f, int nextVowel)
{
    if (nextVowel == vowelI) {
        if (f == fd)
            return joint("", "j");
        if (f == ft)
            return joint("", "ch");
        if (f == flt)
            return joint("l", "ch");
    }
    return joint(liaison[f].stays, liaison[f].moves);
}

// ㅎ after the final: ㄱ ㄷ ㅂ ㅈ take its breath.
Joint beforeH(int f, int nextVowel)
{
    switch (f) {
    case fg: case fkk: case fk: case fgs: return joint("", "k");
    case flg: return joint("l", "k");
    case fd: case ft: return joint("", nextVowel == vowelI ? "ch" : "t");
    case fs: case fss: return joint("", "t");
    case fj: case fch: return joint("", "ch");
    case fb: case fp: case fbs: return joint("", "p");
    case flb: return joint("l", "p");
    default: return joint(plainFinals[f], "h");
    }
}

// A final ㅎ (alone or in ㄶ ㅀ) before a consonant.
Joint afterH(int f, int initial)
{
    const char* rest = f == fnh ? "n" : f == flh ? "l" : "";
    switch (initial) {
    case ig: return joint(rest, "k");
    case id: return joint(rest, "t");
    case ij: return joint(rest, "ch");
    case is: return joint(rest, "ss");
    case in: return f == flh ? joint("l", "l") : joint("n", "n");
    default: return joint(f == fh ? "t" : rest, initials[initial]);
    }
}

Joint between(const Syllable& a, const Syllable& b)
{
    const int f = a.final;
    if (f == fNone)
        return joint("", initials[b.initial]);
    if (b.initial == iNone)
        return beforeVowel(f, b.vowel);
    if (endsInH(f))
        return afterH(f, b.initial);
    if (b.initial == ih)
        return beforeH(f, b.vowel);

    const QLatin1String plain(plainFinals[f]);
    const auto nasal = [&]() -> QLatin1String {
        if (plain == QLatin1String("k"))
            return QLatin1String("ng");
        if (plain == QLatin1String("t"))
            return QLatin1String("n");
        if (plain == QLatin1String("p"))
            return QLatin1String("m");
        return plain;
    };
    if (b.initial == ir) {
        // ㄹ after ㄴ or ㄹ is doubled; after any other final it reads n, and nasalises that final.
        if (plain == QLatin1String("l") || plain == QLatin1String("n"))
            return joint("l", "l");
        return joint(nasal(), QLatin1String("n"));
    }
    if (b.initial == in || b.initial == im) {
        if (plain == QLatin1String("l") && b.initial == in)
            return joint("l", "l");
        return joint(nasal(), QLatin1String(initials[b.initial]));
    }
    if (f == flg && b.initial == ig)
        return joint("l", "g");
    return joint(plain, QLatin1String(initials[b.initial]));
}

void romanizeWord(const QList<Syllable>& word, QString& out)
{
    QLatin1String onset(initials[word.front().initial]);
    for (qsizetype i = 0; i < word.size(); ++i) {
        out += onset;
        out += QLatin1String(vowels[word[i].vowel]);
        if (i + 1 < word.size()) {
            const Joint j = between(word[i], word[i + 1]);
            out += j.coda;
            onset = j.onset;
        } else {
            out += QLatin1String(plainFinals[word[i].final]);
        }
    }
}

} // namespace

namespace Hangul {

QString romanize(QStringView text)
{
    QString out;
    QList<Syllable> word;
    for (QChar c : text) {
        const int index = int(c.unicode()) - 0xAC00;
        if (index >= 0 && index < 11172) {
            word.append({index / (21 * 28), index / 28 % 21, index % 28});
            continue;
        }
        if (!word.isEmpty())
            romanizeWord(word, out);
        word.clear();
        out += c;
    }
    if (!word.isEmpty())
        romanizeWord(word, out);
    return out;
}

} // namespace Hangul
