#pragma once

#include "frame/flag.h"
#include "native/ad_plugin.h"

namespace fornelo {

/// One argument of a plugin call. An absent value is null.
struct PluginArgument {
    template <class Value>
    PluginArgument(const Value& given) : value(given) {}
    template <class Value>
    PluginArgument(const std::optional<Value>& given) : value(json::or_null(given)) {}
    PluginArgument(double given) : value(json::tidy_number(given)) {}
    PluginArgument(const std::optional<double>& given)
        : value(given ? json::tidy_number(*given) : Json()) {}
    PluginArgument(Flag given) : PluginArgument(given.optional()) {}

    Json value;
};

using PluginArguments = std::vector<PluginArgument>;

/// A plugin that may be absent. Calling what is not there does nothing, and gives null or false.
class PluginHandle {
public:
    explicit PluginHandle(AdPlugin* plugin = nullptr) : plugin_(plugin) {}

    explicit operator bool() const { return plugin_ != nullptr; }
    AdPlugin* get() const { return plugin_; }
    bool has(std::string_view operation) const { return plugin_ && plugin_->has(operation); }

    /// Absent arguments at the end are left out.
    Json call(std::string_view operation, const PluginArguments& arguments = {}) const;
    bool ask(std::string_view query, const PluginArguments& arguments = {}) const {
        return json::is_true(call(query, arguments));
    }

private:
    AdPlugin* plugin_;
};

}  // namespace fornelo
