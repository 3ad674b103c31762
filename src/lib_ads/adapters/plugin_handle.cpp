/*
 * Turns typed arguments into the JSON list that a plugin call takes, once the plugin is known to
 * have the operation.
 */
#include "lib_ads/adapters/plugin_handle.h"

namespace fornelo {

Json PluginHandle::call(std::string_view operation, const PluginArguments& arguments) const {
    if (!has(operation)) {
        return {};
    }
    Json::array_t list;
    for (const PluginArgument& argument : arguments) {
        list.push_back(argument.value);
    }
    // Only the tail goes: [null, "a", null] becomes [null, "a"], so positions hold.
    while (!list.empty() && list.back().is_null()) {
        list.pop_back();
    }
    return plugin_->call(operation, list);
}

}  // namespace fornelo
