#pragma once

#include <QList>
#include <QString>

#include <optional>

// One item of a list answer. A text item has a text value, a number item a numeric value;
// anything else (a nested list, missing value, a record) has neither.
struct AppleScriptItem {
    std::optional<QString> text;
    std::optional<double> number;

    bool operator==(const AppleScriptItem&) const = default;
};

using AppleScriptList = QList<AppleScriptItem>;

namespace AppleScript {

// Reads an answer that osascript printed in source form (-s s), such as
// {"playing", 12.5, "spotify:track:x"}. An answer that is not one well-formed list reads as
// an empty list.
AppleScriptList parseList(QStringView answer);

// The error number at the end of osascript's error output ("... (-1743)"); 0 when it is
// missing or not an integer.
int errorNumber(const QString& errorOutput);

} // namespace AppleScript
