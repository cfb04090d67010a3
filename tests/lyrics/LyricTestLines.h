#pragma once

#include "LyricLine.h"

#include <initializer_list>

// Builds an indexed list of lines from (start, text) pairs.
inline LyricLines linesAt(std::initializer_list<std::pair<double, const char*>> entries)
{
    LyricLines lines;
    for (const auto& [start, text] : entries)
        lines.append({int(lines.size()), start, std::nullopt, QString::fromUtf8(text), {}});
    return lines;
}
