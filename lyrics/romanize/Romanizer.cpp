/*
 * Romanizes a song line by line. song() decides once whether the song is Japanese, then line()
 * cuts each line that needs it into runs, sends each run to the reader for its kind and lets a
 * LineWriter put the spacing back. Japanese runs go through the MeCab reader, with kana tables and
 * pinyin as the fallback.
 */
#include "Romanizer.h"

#include "CjkMarks.h"
#include "Hangul.h"
#include "JapaneseWords.h"
#include "Kana.h"
#include "LineWriter.h"
#include "RomanizeLog.h"
#include "Scripts.h"
#include "TypedMarks.h"

namespace {

using Kind = Scripts::Run::Kind;

// Full-width Latin letters, digits and signs as their ASCII selves, the punctuation of Arabic
// and Hindi as Latin text writes it, and apostrophes typed as modifier letters as ASCII ones.
QString inAscii(const QString& text)
{
    QString out = TypedMarks::of(text);
    // The full-width block lies 0xFEE0 above ASCII: Ａ at 0xFF21 becomes 0x41. The two strings
    // below are paired by position, so they must keep equal lengths.
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
        else if (const qsizetype i = QStringView(u"،؛؟।॥").indexOf(c); i >= 0)
            c = QStringView(u",;?..")[i];
    }
    return out;
}

} // namespace

Romanizer::Romanizer(const QString& japaneseDictionary)
    : reader_(japaneseDictionary)
{
    if (!reader_.isAvailable())
        qCWarning(romanizeLog).noquote() << reader_.error() + QStringLiteral(": Japanese lines are romanized from their kana alone, with kanji read as Chinese");
}

Romanizer& Romanizer::shared()
{
    static Romanizer romanizer;
    return romanizer;
}

QStringList Romanizer::song(const QStringList& lines)
{
    // Held for the whole song, since reader_ and icu_ both work in state that one thread at a time
    // may use.
    const std::lock_guard lock(mutex_);
    const bool japanese = Scripts::isJapaneseSong(lines);
    QStringList result;
    result.reserve(lines.size());
    for (const QString& text : lines)
        result.append(Scripts::needsRomanization(text) ? line(text, japanese) : QString());
    return result;
}

QString Romanizer::line(QStringView text, bool japaneseSong)
{
    // Judged on the whole line, so a word without telling letters follows its neighbours.
    const Scripts::CyrillicSpelling spelling = Scripts::cyrillicSpelling(text);
    LineWriter out;
    for (const Scripts::Run& run : Scripts::runs(text, japaneseSong)) {
        switch (run.kind) {
        case Kind::space: out.space(); break;
        case Kind::kept: out.text(inAscii(run.text)); break;
        // runs() makes this kind only where CjkMarks::of finds a mark, and gives each mark its own
        // run, so front() is the whole of it and the result can be dereferenced.
        case Kind::mark: out.mark(*CjkMarks::of(run.text.front().unicode())); break;
        case Kind::japanese:
            for (const QString& word : japaneseWords(run.text))
                out.word(word);
            break;
        case Kind::chinese:
            for (const QString& syllable : icu_.pinyin(run.text))
                out.word(syllable);
            break;
        case Kind::korean: out.text(Hangul::romanize(run.text)); break;
        case Kind::other: out.text(TypedMarks::of(icu_.latin(run.script, run.text, spelling))); break;
        }
    }
    return out.line();
}

QStringList Romanizer::japaneseWords(const QString& text)
{
    // Half-width katakana as the dictionary knows them.
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    const QList<Morpheme> morphemes = reader_.morphemes(normal);
    // Empty both without a dictionary and when parsing fails.
    if (morphemes.isEmpty())
        return kanaAndPinyin(normal);
    QStringList words = JapaneseWords::romanize(morphemes);
    // Kanji the dictionary has no reading for.
    for (QString& word : words) {
        // Such kanji come through as written, so the word still holds letters that are not Latin.
        // The pieces are joined to keep one entry per word.
        if (Scripts::needsRomanization(word))
            word = kanaAndPinyin(word).join(u' ');
    }
    return words;
}

// Gathers what is not Han until a Han character or the end flushes it through Hepburn: 君の名 gives
// "jūn", "no", "míng". It walks code points because rarer Han characters take two UTF-16 units.
QStringList Romanizer::kanaAndPinyin(QStringView text)
{
    QStringList words;
    QString kana;
    const auto endKana = [&] {
        if (!kana.isEmpty())
            words.append(Kana::hepburn(kana));
        kana.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han) {
            endKana();
            words += icu_.pinyin(QChar::fromUcs4(c));
        } else {
            kana += QChar::fromUcs4(c);
        }
    }
    endKana();
    return words;
}
