#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"

namespace fornelo {

/// The mediation network's SDK that watches over the ads that are shown.
class AdQuality {
public:
    struct Params {
        std::optional<std::string> app_key;
        std::optional<std::string> log_level;
    };
    using Listener = std::function<void(const std::string& result)>;

    virtual ~AdQuality() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual bool is_initialized() const = 0;

    /// The answer comes once, in a later frame, and never after the owner has ended.
    virtual void init(const Owner& owner, const Params& params, Listener listener) = 0;
};

}  // namespace fornelo
