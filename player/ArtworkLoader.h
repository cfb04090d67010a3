#pragma once

#include "ArtworkBundle.h"

#include <QString>

#include <functional>
#include <optional>

// Loads and processes the cover behind an artwork URL (http(s) or file://) for the player model.
//
// Contract for implementations: completion runs on the main thread, exactly once, never before
// load() has returned. Any failure arrives as an absent bundle. Loads are never cancelled.
class ArtworkLoader {
public:
    using Completion = std::function<void(std::optional<ArtworkBundle>)>;

    virtual ~ArtworkLoader() = default;
    virtual void load(const QString& url, Completion completion) = 0;
};
