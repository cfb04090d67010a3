#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// One word of a word-timed line. Positions count user-perceived characters
// (extended grapheme clusters) of the line's text.
struct LyricWord {
    double start = 0;
    int charStart = 0;
    int charCount = 0;

    bool operator==(const LyricWord&) const = default;
};

// One timed line. An empty text marks an instrumental pause. Lists of lines are
// sorted by start (ties in source order) and each index equals its position. The translation
// is the line in another language, as bilingual lyrics give it; empty when there is none.
struct LyricLine {
    int index = 0;
    double start = 0;
    std::optional<double> end;
    QString text;
    QList<LyricWord> words;
    QString translation;

    // Element by element: QList would call two shared copies equal even when they hold NaN.
    bool operator==(const LyricLine& other) const
    {
        return index == other.index && start == other.start && end == other.end && text == other.text
            && std::equal(words.begin(), words.end(), other.words.begin(), other.words.end())
            && translation == other.translation;
    }
};

using LyricLines = QList<LyricLine>;
