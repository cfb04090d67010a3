/*
 * Looks up one whole code point in a switch and returns its ASCII form and side, or nothing when
 * the character is not listed. Halfwidth forms share the result of their wide counterparts.
 */
#include "CjkMarks.h"

namespace CjkMarks {

std::optional<Mark> of(char32_t c)
{
    using Side = Mark::Side;
    switch (c) {
    case U'。': case U'．': case U'｡': return Mark{QLatin1String("."), Side::closing};
    case U'、': case U'，': case U'､': return Mark{QLatin1String(","), Side::closing};
    case U'！': return Mark{QLatin1String("!"), Side::closing};
    case U'？': return Mark{QLatin1String("?"), Side::closing};
    case U'：': return Mark{QLatin1String(":"), Side::closing};
    case U'；': return Mark{QLatin1String(";"), Side::closing};
    // Two code points that look alike, U+FF5E and U+301C; text may hold either.
    case U'～': case U'〜': return Mark{QLatin1String("~"), Side::closing};
    // Closing and opening quotes become the same ASCII sign, so the side alone tells 」 from 「
    // afterwards.
    case U'」': case U'』': case U'》': case U'〉': case U'｣': return Mark{QLatin1String("\""), Side::closing};
    case U'）': return Mark{QLatin1String(")"), Side::closing};
    case U'】': case U'〕': case U'］': return Mark{QLatin1String("]"), Side::closing};
    case U'「': case U'『': case U'《': case U'〈': case U'｢': return Mark{QLatin1String("\""), Side::opening};
    case U'（': return Mark{QLatin1String("("), Side::opening};
    case U'【': case U'〔': case U'［': return Mark{QLatin1String("["), Side::opening};
    // The middle dot becomes a space.
    case U'・': case U'･': return Mark{QLatin1String(" "), Side::separator};
    default: return std::nullopt;
    }
}

} // namespace CjkMarks
