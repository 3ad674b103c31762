/*
 * Turns a network's test entry into the button rows of its panel. The constructor picks the
 * adapter and the entry; the methods read ids from that entry while the panel is built and pack
 * them by value into callbacks that run on a press. Load and show rows go through the
 * `NetworkAdapter` interface, while plugin calls and the banner sticker need a `PluginAdapter`.
 * Callbacks refer to the adapter and the event dispatcher, so those must outlive the rows.
 */
#include "devtools/panels/adapter_rows.h"

#include "engine/core/text.h"

namespace fornelo {
namespace {

/// A few panels have ids of their own in the configuration; the others get the harness's.
Json entry_of(const PanelContext& context, const std::string& provider) {
    const Json& own =
        json::member(json::member(context.frame.configuration, "test_panel_ids"), provider);
    const Json& target =
        json::member(context.lib_ads_settings_test, context.frame.mivora_settings.targetPlatform);
    // The two entries are not merged: a panel with ids of its own gets nothing from the harness's
    // entry, even for tables that its own lacks.
    return own.is_null() ? json::member(target, provider) : own;
}

}  // namespace

Hook hook_of(const Json& params) {
    const auto text = [&](std::string_view key) {
        return json::to_optional_text(json::member(params, key));
    };
    const auto number = [&](std::string_view key) {
        return json::to_number(json::member(params, key));
    };
    return {.pid = text("pid"),
            .sid = text("sid"),
            .tid = text("tid"),
            .yAlign = text("yAlign"),
            .banner_size = text("banner_size"),
            .size = text("size"),
            .banner_width = number("banner_width"),
            .banner_height = number("banner_height")};
}

// The provider must have an adapter in the context, as the result is dereferenced here. The entry
// is copied, so references into it from `params()` last only as long as this object.
AdapterRows::AdapterRows(const PanelContext& context, const std::string& provider)
    : frame(context.frame),
      log(frame.logger("LIB_ADS_" + text::upper(provider))),
      provider_(provider),
      adapter_(*context.adapters.get(provider)),
      utils_(context.lib_ads.mediation.utils),
      entry_(entry_of(context, provider)) {
    log("Generate test buttons");
}

PanelRow AdapterRows::init(ParamsKey key, std::string label,
                           std::optional<bool> restrict_device_id) const {
    const Hook ids = hook_of(params(key));
    const InitParams init{
        .pid = ids.pid, .sid = ids.sid, .tid = ids.tid, .restrict_device_id = restrict_device_id};
    return {std::move(label), [&adapter = adapter_, init] { adapter.init(init); }};
}

PanelRow AdapterRows::operation(std::string label, Operation operation, const Json& params) const {
    // The reference is bound to the adapter itself, not to this object's member, so the row still
    // works once this object is gone.
    return {std::move(label), [&adapter = adapter_, operation, hook = hook_of(params)] {
                (adapter.*operation)(hook);
            }};
}

PanelRow AdapterRows::plugin_call(std::string label, std::string operation,
                                  PluginArguments arguments) const {
    // `plugin()` runs now, so an adapter of another class throws `std::bad_cast` while the panel
    // is built, not on the press.
    return {std::move(label),
            [plugin = plugin(), operation, arguments] { plugin.call(operation, arguments); }};
}

PanelRow AdapterRows::ready(std::string label, Question question, std::optional<std::string> text,
                            Announce announce) const {
    // The captures named `log`, `provider` and `events` stand in for the members; using the
    // members themselves would make `[=]` hold `this`, which may be gone on the press.
    const auto act = [=, log = log, provider = provider_, &events = frame.runtime.events] {
        const bool answer = question();
        if (text) {
            log("{}{}", *text, answer);
        }
        if (!announce.field.empty()) {
            // As text, a yes is sent as the string "true"; otherwise it is the boolean true.
            const Json value = announce.as_text ? Json(fmt::to_string(answer)) : Json(answer);
            events.dispatch(InfoEvent{{{"provider", provider}, {announce.field, value}}});
        }
    };
    return {std::move(label), act};
}

AdapterRows::Question AdapterRows::ask(std::string query, const Json& params, HookId id) const {
    const std::optional<std::string> argument = id ? hook_of(params).*id : std::nullopt;
    const bool can_ask = !id || !params.is_null();
    // When an id is named but its table is null, `can_ask` is false and the plugin is not called
    // at all.
    return [=, plugin = plugin()] { return can_ask && plugin.ask(query, {argument}); };
}

AdapterRows::Question AdapterRows::ask_rewarded(const Json& params) const {
    // Unlike `ask()`, this puts the question to the adapter even when the table is null.
    return [&adapter = adapter_, hook = hook_of(params)] {
        return adapter.is_rewarded_video_ready(hook);
    };
}

PanelSection AdapterRows::load_and_show(Operation load, Operation show, ParamsKey key,
                                        std::vector<PanelRow> more, const std::string& name) const {
    PanelSection section{operation("Load " + name, load, params(key)),
                         operation("Show " + name, show, params(key))};
    // Further rows go after the load and show rows; `more` is this method's own copy, so its rows
    // can be moved out.
    std::ranges::move(more, std::back_inserter(section.rows));
    return section;
}

PanelSection AdapterRows::interstitials(ParamsKey key, std::vector<PanelRow> more,
                                        const std::string& name) const {
    return load_and_show(&NetworkAdapter::load_interstitial, &NetworkAdapter::show_interstitial,
                         key, std::move(more), name);
}

PanelSection AdapterRows::videos(ParamsKey key, std::vector<PanelRow> more,
                                 const std::string& name) const {
    return load_and_show(&NetworkAdapter::load_video, &NetworkAdapter::show_video, key,
                         std::move(more), name);
}

PanelSection AdapterRows::rewarded(ParamsKey key, std::vector<PanelRow> more,
                                   const std::string& name) const {
    return load_and_show(&NetworkAdapter::load_rewarded_video, &NetworkAdapter::show_rewarded_video,
                         key, std::move(more), name);
}

PanelSection AdapterRows::rewarded(ParamsKey key) const {
    // The second argument selects the overload that takes further rows; with the key alone this
    // method would call itself.
    return rewarded(key, {ready("Rewarded Ready", ask_rewarded(params(key)), "video ready: ")});
}

PanelSection AdapterRows::plain_banner(ParamsKey key) const {
    return {operation("Show banner", &NetworkAdapter::load_banner, params(key)),
            operation("Hide banner", &NetworkAdapter::hide_banner)};
}

PanelSection AdapterRows::test_devices() const {
    // The list is fetched when the panel is built, not on the press. Clearing uses the same plugin
    // operation with an empty array.
    return {plugin_call("Set Test Devices", "set_test_devices", {utils_.get_test_devices()}),
            plugin_call("List Test Devices", "list_test_devices"),
            plugin_call("Clear Test Devices", "set_test_devices", {Json::array()})};
}

PanelRow AdapterRows::banner_sticker() const {
    PluginAdapter& network = adapter();
    const auto flip = [&network] {
        // The flag flips even when the plugin has no sticker call, so the label follows it either
        // way. With one, `show_banner_sticker` gets the new value: false after ON.
        network.auto_banner_sticker = !network.auto_banner_sticker;
        if (network.plugin().has("set_auto_banner_sticker")) {
            network.send_banner_sticker();
            network.plugin().call("show_banner_sticker", {network.auto_banner_sticker});
        }
    };
    return {[&network] {
                return fmt::format("Banner sticker: {}",
                                   network.auto_banner_sticker ? "ON" : "OFF");
            },
            flip};
}

}  // namespace fornelo
