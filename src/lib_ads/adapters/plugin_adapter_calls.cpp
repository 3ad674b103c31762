// The operations of the contract, as a network's table of calls describes them.

#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

void PluginAdapter::load_interstitial(const Hook& hook) {
    load(Operation::load_interstitial, hook, "interstitial_load");
}

void PluginAdapter::show_interstitial(const Hook& hook) {
    show(Operation::show_interstitial, hook, "interstitial_show");
}

bool PluginAdapter::is_interstitial_ready(const Hook& hook) {
    return ask(Operation::is_interstitial_ready, hook);
}

// The action name follows the network's `video_kind`: a kind of "video" is recorded as
// "video_load".
void PluginAdapter::load_video(const Hook& hook) {
    load(Operation::load_video, hook, network_.video_kind + "_load");
}

void PluginAdapter::show_video(const Hook& hook) {
    show(Operation::show_video, hook, network_.video_kind + "_show");
}

void PluginAdapter::load_rewarded_video(const Hook& hook) {
    load(Operation::load_rewarded_video, hook, "rewarded_load");
}

void PluginAdapter::show_rewarded_video(const Hook& hook) {
    show(Operation::show_rewarded_video, hook, "rewarded_show");
}

bool PluginAdapter::is_rewarded_video_ready(const Hook& hook) {
    // With `caches_readiness` the flag alone answers: the plugin is not asked and the hook's ids
    // are not checked. show() relies on this answer too.
    const bool ready = network_.caches_readiness ? rewarded_video_preloaded
                                                 : ask(Operation::is_rewarded_video_ready, hook);
    log_("is_rewarded_video_ready: {}", ready);
    return ready;
}

void PluginAdapter::load_banner(const Hook& hook) {
    auto arguments = allows_banner() ? ids_for(Operation::load_banner, hook) : std::nullopt;
    if (arguments) {
        record("banner_load");
        // Plugin arguments go by position, so the banner's own come after the ids.
        std::ranges::copy(banner_arguments(hook), std::back_inserter(*arguments));
        send(network_.calls.at(Operation::load_banner).operation, *arguments);
    }
}

void PluginAdapter::hide_banner(const Hook& hook) {
    change_banner(Operation::hide_banner, hook, "hide_banner");
}

void PluginAdapter::destroy_banner(const Hook& hook) {
    change_banner(Operation::destroy_banner, hook, "destroy_banner");
}

// The ids come from the table entry of hide_banner, so when has() refuses that operation, nothing
// is sent here either.
void PluginAdapter::show_banner(const Hook& hook) {
    // It names the banner as hiding does.
    change_banner(Operation::hide_banner, hook, "show_banner");
}

PluginArguments PluginAdapter::banner_arguments(const Hook& hook) const {
    return {yAlign(hook)};
}

// No result means that the call must not be made, while an empty list is a valid result for a call
// that takes no ids.
std::optional<PluginArguments> PluginAdapter::ids_for(Operation operation, const Hook& hook) const {
    if (!has(operation)) {
        return std::nullopt;
    }
    const PluginCall& call = network_.calls.at(operation);
    PluginArguments ids;
    for (const HookId id : call.ids) {
        // One missing id that is not optional gives up the whole call. A missing optional one
        // stays in the list as null, so that later ids keep their places: an optional `pid` that
        // is absent and a `sid` of "a" give [null, "a"].
        if (!(hook.*id) && std::ranges::count(call.optional_ids, id) == 0) {
            log_("missing params");
            return std::nullopt;
        }
        ids.emplace_back(hook.*id);
    }
    return ids;
}

// The action is recorded only after the ids are found, so a load that is never sent leaves no
// record.
void PluginAdapter::load(Operation operation, const Hook& hook, const std::string& action) {
    if (const auto ids = ids_for(operation, hook)) {
        record(action);
        send(network_.calls.at(operation).operation, *ids);
    }
}

void PluginAdapter::show(Operation operation, const Hook& hook, const std::string& action) {
    const bool is_rewarded = operation == Operation::show_rewarded_video;
    // Only a rewarded video without `logs_refused_video` is recorded late, once it is known to be
    // ready. Other shows are recorded even if ids are missing or the ad is refused.
    const bool logs_first = !is_rewarded || network_.logs_refused_video;
    if (logs_first) {
        record(action);
    }
    const auto ids = ids_for(operation, hook);
    if (!ids) {
        return;
    }
    const PluginCall& call = network_.calls.at(operation);
    // An empty `only_if` counts as ready without a question to the plugin.
    const bool ready = is_rewarded
                           ? is_rewarded_video_ready(hook)
                           : call.only_if.empty() || json::is_true(send(call.only_if, *ids));
    if (ready) {
        if (!logs_first) {
            record(action);
        }
        // A rewarded show uses up the preloaded video, while an interstitial leaves the flag as it
        // was. Clearing comes before the send, so a value set during that call is not overwritten.
        rewarded_video_preloaded = rewarded_video_preloaded && !is_rewarded;
        send(call.operation, *ids);
    } else if (!call.refusal.empty()) {
        // The refusal is itself a format string, in which "{}" stands for the `pid`. Its result
        // goes through a second "{}", so braces in the `pid` are not read as a format.
        log_("{}", fmt::format(fmt::runtime(call.refusal), hook.pid.value_or("")));
    }
}

bool PluginAdapter::ask(Operation operation, const Hook& hook) {
    const auto ids = ids_for(operation, hook);
    return ids && plugin_.ask(network_.calls.at(operation).operation, *ids);
}

void PluginAdapter::change_banner(Operation operation, const Hook& hook,
                                  const std::string& plugin_operation) {
    if (const auto ids = allows_banner() ? ids_for(operation, hook) : std::nullopt) {
        send(plugin_operation, *ids);
    }
}

bool PluginAdapter::allows_banner() const {
    if (!banners_enabled()) {
        log_("banners disabled");
    }
    return banners_enabled();
}

}  // namespace fornelo
