#pragma once

#include "Instant.h"

#include <QString>

#include <optional>

// The log's lines other than state records. Each ends in its line feed.
namespace Diagnostics {

// "--- launch 2024-05-01 18:03:22 +0000\n": the launch time in UTC.
QString launchHeader(Instant now);

// "ACTION toggleKaraoke\n"; with a value, "ACTION pickTextSize small\n". A pick action whose item
// carried no value still has its space: "ACTION pickTextSize \n".
QString actionLine(const QString& action, const std::optional<QString>& value = std::nullopt);

// "loginItem error " and the failure's description.
QString loginItemErrorLine(const QString& description);

// "views error " and one error of the panel's views, which then could not be made.
QString viewsErrorLine(const QString& error);

// "display " and which way the panel reaches the screen, and why (the launch's first line).
QString displayLine(const QString& path);

} // namespace Diagnostics
