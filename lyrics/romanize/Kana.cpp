/*
 * Converts kana to Latin letters in one left-to-right walk. The input is first folded to katakana,
 * so a single syllable table serves both scripts. At each position the walk either handles one of
 * the three signs that have no sound of their own (ッ, ー, ン) or takes the longest syllable the
 * table knows. ッ is carried forward as a flag, ー alters the vowel already written, and ン looks
 * ahead at the next syllable. The table is built at the first lookup and only read afterwards.
 */
#include "Kana.h"

#include <QHash>

namespace {

struct Syllable {
    const char16_t* kana;
    const char* romaji;
};

// Katakana syllables, the two-letter combinations (small ャ, ィ, ...) before the single letters
// they start with. Hiragana is looked up through its katakana twin.
constexpr Syllable syllables[] = {
    {u"キャ", "kya"}, {u"キュ", "kyu"}, {u"キョ", "kyo"}, {u"ギャ", "gya"}, {u"ギュ", "gyu"}, {u"ギョ", "gyo"},
    {u"シャ", "sha"}, {u"シュ", "shu"}, {u"ショ", "sho"}, {u"シェ", "she"}, {u"ジャ", "ja"},  {u"ジュ", "ju"},
    {u"ジョ", "jo"},  {u"ジェ", "je"},  {u"チャ", "cha"}, {u"チュ", "chu"}, {u"チョ", "cho"}, {u"チェ", "che"},
    {u"ヂャ", "ja"},  {u"ヂュ", "ju"},  {u"ヂョ", "jo"},  {u"ニャ", "nya"}, {u"ニュ", "nyu"}, {u"ニョ", "nyo"},
    {u"ヒャ", "hya"}, {u"ヒュ", "hyu"}, {u"ヒョ", "hyo"}, {u"ビャ", "bya"}, {u"ビュ", "byu"}, {u"ビョ", "byo"},
    {u"ピャ", "pya"}, {u"ピュ", "pyu"}, {u"ピョ", "pyo"}, {u"ミャ", "mya"}, {u"ミュ", "myu"}, {u"ミョ", "myo"},
    {u"リャ", "rya"}, {u"リュ", "ryu"}, {u"リョ", "ryo"}, {u"イェ", "ye"},  {u"ウィ", "wi"},  {u"ウェ", "we"},
    {u"ウォ", "wo"},  {u"ヴァ", "va"},  {u"ヴィ", "vi"},  {u"ヴェ", "ve"},  {u"ヴォ", "vo"},  {u"ヴュ", "vyu"},
    {u"ツァ", "tsa"}, {u"ツィ", "tsi"}, {u"ツェ", "tse"}, {u"ツォ", "tso"}, {u"ティ", "ti"},  {u"ディ", "di"},
    {u"テュ", "tyu"}, {u"デュ", "dyu"}, {u"トゥ", "tu"},  {u"ドゥ", "du"},  {u"ファ", "fa"},  {u"フィ", "fi"},
    {u"フェ", "fe"},  {u"フォ", "fo"},  {u"フュ", "fyu"}, {u"クァ", "kwa"}, {u"グァ", "gwa"},
    {u"ア", "a"},   {u"イ", "i"},   {u"ウ", "u"},   {u"エ", "e"},   {u"オ", "o"},   {u"カ", "ka"},  {u"キ", "ki"},
    {u"ク", "ku"},  {u"ケ", "ke"},  {u"コ", "ko"},  {u"ガ", "ga"},  {u"ギ", "gi"},  {u"グ", "gu"},  {u"ゲ", "ge"},
    {u"ゴ", "go"},  {u"サ", "sa"},  {u"シ", "shi"}, {u"ス", "su"},  {u"セ", "se"},  {u"ソ", "so"},  {u"ザ", "za"},
    {u"ジ", "ji"},  {u"ズ", "zu"},  {u"ゼ", "ze"},  {u"ゾ", "zo"},  {u"タ", "ta"},  {u"チ", "chi"}, {u"ツ", "tsu"},
    {u"テ", "te"},  {u"ト", "to"},  {u"ダ", "da"},  {u"ヂ", "ji"},  {u"ヅ", "zu"},  {u"デ", "de"},  {u"ド", "do"},
    {u"ナ", "na"},  {u"ニ", "ni"},  {u"ヌ", "nu"},  {u"ネ", "ne"},  {u"ノ", "no"},  {u"ハ", "ha"},  {u"ヒ", "hi"},
    {u"フ", "fu"},  {u"ヘ", "he"},  {u"ホ", "ho"},  {u"バ", "ba"},  {u"ビ", "bi"},  {u"ブ", "bu"},  {u"ベ", "be"},
    {u"ボ", "bo"},  {u"パ", "pa"},  {u"ピ", "pi"},  {u"プ", "pu"},  {u"ペ", "pe"},  {u"ポ", "po"},  {u"マ", "ma"},
    {u"ミ", "mi"},  {u"ム", "mu"},  {u"メ", "me"},  {u"モ", "mo"},  {u"ヤ", "ya"},  {u"ユ", "yu"},  {u"ヨ", "yo"},
    {u"ラ", "ra"},  {u"リ", "ri"},  {u"ル", "ru"},  {u"レ", "re"},  {u"ロ", "ro"},  {u"ワ", "wa"},  {u"ヰ", "i"},
    {u"ヱ", "e"},   {u"ヲ", "o"},   {u"ヴ", "vu"},  {u"ァ", "a"},   {u"ィ", "i"},   {u"ゥ", "u"},   {u"ェ", "e"},
    {u"ォ", "o"},   {u"ャ", "ya"},  {u"ュ", "yu"},  {u"ョ", "yo"},  {u"ヮ", "wa"},  {u"ヵ", "ka"},  {u"ヶ", "ke"},
};

const QHash<QStringView, QLatin1String>& syllableTable()
{
    // A function-local static is built once, even when several threads arrive together. Its keys
    // and values are views of the string literals in syllables, which live as long as the program,
    // so nothing is copied.
    static const QHash<QStringView, QLatin1String> table = [] {
        QHash<QStringView, QLatin1String> t;
        for (const Syllable& s : syllables)
            t.insert(QStringView(s.kana), QLatin1String(s.romaji));
        return t;
    }();
    return table;
}

constexpr char16_t smallTsu = u'ッ';
constexpr char16_t syllabicN = u'ン';
constexpr char16_t longMark = u'ー';

bool isVowel(QChar c) { return QStringView(u"aiueo").contains(c); }

// Each long vowel is a single UTF-16 unit, which lets the caller overwrite the last letter of its
// output in place.
QChar withMacron(QChar vowel)
{
    switch (vowel.unicode()) {
    case u'a': return u'ā';
    case u'i': return u'ī';
    case u'u': return u'ū';
    case u'e': return u'ē';
    case u'o': return u'ō';
    default: return vowel;
    }
}

// The longest syllable at the start of text: its length in code units and its romaji.
std::pair<qsizetype, QLatin1String> syllableAt(QStringView text)
{
    const auto& table = syllableTable();
    // Two letters are tried before one: キョ has to give "kyo", while a one-letter match would take
    // キ and leave ョ, giving "kiyo".
    for (qsizetype length : {2, 1}) {
        // first() requires that many units to be there, so the last letter of a text is looked up
        // only by itself.
        if (text.size() < length)
            continue;
        const auto found = table.constFind(text.first(length));
        if (found != table.constEnd())
            return {length, *found};
    }
    // Length 0 tells the caller that nothing matched: the text is empty, or it starts with ッ, ー, ン
    // or something outside the table.
    return {0, QLatin1String()};
}

} // namespace

namespace Kana {

// ー (U+30FC) lies just past the second range and so does not count as kana here.
bool isKana(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA); }

QString toKatakana(QStringView text)
{
    QString result = text.toString();
    for (QChar& c : result) {
        // The two blocks run in parallel 0x60 apart: き U+304D becomes キ U+30AD. Letters are
        // replaced one for one, so the length stays the same.
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)
            c = QChar(c.unicode() + 0x60);
    }
    return result;
}

QString hepburn(QStringView kana)
{
    const QString text = toKatakana(kana);
    QString out;
    // Set by ッ and used by the syllable right after it. Every other branch clears it, so a
    // doubling cannot leap over a sign or a foreign character.
    bool doubleNext = false;
    // The header has no increment because a step is one or two units long; each branch advances i
    // itself.
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == smallTsu) {
            doubleNext = true;
            ++i;
            continue;
        }
        // トー has written "to" by now, and its "o" becomes "ō". After an "n", at the start, or
        // after a vowel that already has its macron, the mark is dropped without a trace.
        if (c == longMark) {
            if (!out.isEmpty() && isVowel(out.back()))
                out.back() = withMacron(out.back());
            doubleNext = false;
            ++i;
            continue;
        }
        if (c == syllabicN) {
            // When ン is the last letter, i + 1 equals the size, which sliced() accepts and answers
            // with an empty view, so next is empty.
            const QLatin1String next = syllableAt(QStringView(text).sliced(i + 1)).second;
            // The apostrophe keeps ン apart from a syllable it would otherwise merge with: ホンヤ
            // gives "hon'ya", while ホンダ gives "honda".
            out += next.isEmpty() || !(isVowel(QChar(next.front())) || next.front() == 'y') ? QLatin1String("n") : QLatin1String("n'");
            doubleNext = false;
            ++i;
            continue;
        }
        const auto [length, romaji] = syllableAt(QStringView(text).sliced(i));
        // Kanji, Latin letters and the rest are copied one unit at a time. Both halves of a
        // surrogate pair come through in order, so the pair stays intact.
        if (length == 0) {
            out += c;
            doubleNext = false;
            ++i;
            continue;
        }
        // キッテ gives "ki", "t", "te", and マッチ gives "ma", "t", "chi". Before a vowel, as at the end
        // of the text, ッ leaves nothing.
        if (doubleNext && !isVowel(QChar(romaji.front())))
            out += romaji.startsWith(QLatin1String("ch")) ? QLatin1Char('t') : QLatin1Char(romaji.front());
        doubleNext = false;
        out += romaji;
        i += length;
    }
    return out;
}

} // namespace Kana
