#pragma once

#include <QString>

#include <optional>

// What the overlay shows at one playback instant.
struct LyricFrame {
    // -2 empty list, -1 before the first line, i for line i, i + trailingGapIdOffset
    // for the pause after sung line i.
    int id = -2;
    int lineIndex = -1;
    QString text;
    double progress = 0;
    bool isGap = true;
    double gapProgress = 0;
    double gapRemaining = 0;
    double gapLength = 0;
    std::optional<QString> next;

    static constexpr int trailingGapIdOffset = 100000;
};
