#pragma once

#include <QLatin1String>

#include <optional>

// The punctuation of Chinese and Japanese text, with the ASCII that stands for it in Latin
// letters and the side it clings to: 。 and 」 end what comes before them, 「 opens what follows.
namespace CjkMarks {

struct Mark {
    enum class Side { closing, opening, separator };

    QLatin1String ascii;
    Side side;
};

std::optional<Mark> of(char32_t c);

} // namespace CjkMarks
