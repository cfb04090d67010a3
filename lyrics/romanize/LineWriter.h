#pragma once

#include "CjkMarks.h"

#include <QString>
#include <QStringView>

// Puts the romanized pieces of a line together with the spaces Latin text needs: a word read out
// of Japanese or Chinese stands apart from its neighbours, other text touches them as it did in
// the original, and CJK punctuation clings to the side it closes or opens.
class LineWriter {
public:
    // White space in the original.
    void space();
    // A word of its own: a Japanese word, a pinyin syllable.
    void word(QStringView text);
    // Text that keeps the spacing of the original: Latin, Korean, Cyrillic, ...
    void text(QStringView text);
    void mark(const CjkMarks::Mark& mark);

    const QString& line() const { return line_; }

private:
    enum class Last { start, text, word, opening };

    bool endsWithOpening() const;
    void append(QStringView text, Last last);

    QString line_;
    Last last_ = Last::start;
    bool spaceDue_ = false;
};
