/*
 * Builds the line piece by piece, deciding before each piece whether a space belongs in front of
 * it. White space is only remembered in spaceDue_, so repeated or trailing spaces never pile up in
 * the line. append() ends each addition by recording its type and clearing the pending space.
 */
#include "LineWriter.h"

namespace {

bool isClosingPunctuation(QChar c)
{
    return QStringView(u".,!?;:…").contains(c) || c.category() == QChar::Punctuation_Close || c.category() == QChar::Punctuation_FinalQuote;
}

} // namespace

bool LineWriter::endsWithOpening() const
{
    // Asked first because an opening mark may be written in ASCII as a sign whose Unicode category
    // is not an opening one, such as a straight quote.
    if (last_ == Last::opening)
        return true;
    if (line_.isEmpty())
        return false;
    const QChar::Category category = line_.back().category();
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote;
}

void LineWriter::append(QStringView text, Last last)
{
    line_ += text;
    last_ = last;
    spaceDue_ = false;
}

void LineWriter::space()
{
    spaceDue_ = true;
}

void LineWriter::word(QStringView text)
{
    if (text.isEmpty())
        return;
    if (!line_.isEmpty() && !endsWithOpening())
        line_ += u' ';
    append(text, Last::word);
}

void LineWriter::text(QStringView text)
{
    if (text.isEmpty())
        return;
    // After the word "kimi", the text "love" gets a space but "!" does not.
    const bool afterWord = last_ == Last::word && !isClosingPunctuation(text.front());
    if (!line_.isEmpty() && (spaceDue_ || afterWord))
        line_ += u' ';
    append(text, Last::text);
}

void LineWriter::mark(const CjkMarks::Mark& mark)
{
    using Side = CjkMarks::Mark::Side;
    switch (mark.side) {
    case Side::closing:
        // Recorded as a word so that text after the mark is set apart from it. A pending space
        // before the mark is discarded.
        append(QString(mark.ascii), Last::word);
        break;
    case Side::opening:
        if (!line_.isEmpty() && !endsWithOpening())
            line_ += u' ';
        append(QString(mark.ascii), Last::opening);
        break;
    case Side::separator:
        spaceDue_ = true;
        break;
    }
}
