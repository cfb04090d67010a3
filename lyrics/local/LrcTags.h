#pragma once

#include <QString>

#include <optional>

// The song an LRC file says it holds, in its [ti:], [ar:], [al:] and [length:] tags.
struct LrcTags {
    QString title;
    QString artist;
    QString album;
    std::optional<double> length; // seconds

    bool operator==(const LrcTags&) const = default;
};

// The tags of LRC text (the first of each counts; names in any case); empty fields for tags it
// lacks. A length reads as "mm:ss" with an optional fraction, anything else as none.
LrcTags readLrcTags(const QString& text);
