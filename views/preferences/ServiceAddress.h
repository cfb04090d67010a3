#pragma once

#include <QString>

#include <optional>

// The lyrics service's address as the Preferences window takes it: what ServiceURL::usable
// takes, or nothing for the default service; else why not, in the user's language.
namespace ServiceAddress {

std::optional<QString> refusal(const QString& text);

} // namespace ServiceAddress
