#include "Characters.h"

#include <QTextBoundaryFinder>

#include <array>

namespace {

// Below U+0300 no code point joins its neighbours, so only CR LF pairs merge.
int countWithoutJoiners(QStringView text)
{
    int count = int(text.size());
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'\n' && text[i - 1] == u'\r')
            --count;
    }
    return count;
}

bool hasOnlySimpleCharacters(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

} // namespace

int characterCount(QStringView text)
{
    if (hasOnlySimpleCharacters(text))
        return countWithoutJoiners(text);

    // Lyric lines are short: a stack buffer (one byte a code unit) spares the finder its allocation.
    std::array<unsigned char, 1024> buffer;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text, buffer.data(), qsizetype(buffer.size()));
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool isCharacterBoundary(QStringView text, qsizetype pos)
{
    if (pos <= 0 || pos >= text.size())
        return true;
    if (text[pos].unicode() < 0x300 && text[pos - 1].unicode() < 0x300)
        return !(text[pos - 1] == u'\r' && text[pos] == u'\n');
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos);
    return finder.isAtBoundary();
}

bool startsWithCharacters(QStringView text, QStringView prefix)
{
    return text.startsWith(prefix) && isCharacterBoundary(text, prefix.size());
}

bool endsWithCharacters(QStringView text, QStringView suffix)
{
    return text.endsWith(suffix) && isCharacterBoundary(text, text.size() - suffix.size());
}
