/*
 * Gives gtest text for the views' value types, so a failed comparison shows fields instead of raw
 * bytes. gtest picks the overload by the argument's type, so a test must include this header
 * before it compares such values.
 */
#pragma once

#include "FloaterContent.h"
#include "Metrics.h"

#include <QString>

#include <ostream>

// Readable gtest output for the views' values.

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const Metrics& m, std::ostream* os)
{
    *os << "{p " << m.p << ", thumb " << m.thumb << ", thumbRadius " << m.thumbRadius << ", outer " << m.outer << ", gap "
        << m.gap << ", control " << m.control << ", textInset " << m.textInset << "}";
}

inline void PrintTo(const StatusMessage& m, std::ostream* os)
{
    *os << "{" << m.title.toStdString() << " / " << m.subtitle.toStdString() << (m.shimmer ? ", shimmer}" : "}");
}

inline void PrintTo(const FloaterContent& c, std::ostream* os)
{
    // There is no default branch: a kind added without a case here prints nothing.
    switch (c.kind) {
    case FloaterContent::Kind::message:
        *os << "message ";
        PrintTo(c.message, os);
        return;
    case FloaterContent::Kind::lyrics:
        *os << "lyrics";
        return;
    case FloaterContent::Kind::noLyrics:
        *os << "noLyrics \"" << c.reason.toStdString() << '"';
        return;
    }
}
