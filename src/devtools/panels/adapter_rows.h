#pragma once

#include "devtools/panels/test_panels.h"
#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// Names a table of ids in a network's test entry.
using ParamsKey = std::string_view;
inline constexpr ParamsKey nothing = "";
inline constexpr ParamsKey init_params = "init_params";
inline constexpr ParamsKey interstitial_params = "interstitial_params";
inline constexpr ParamsKey rewarded_video_params = "rewarded_video_params";
inline constexpr ParamsKey video_params = "video_params";
inline constexpr ParamsKey banner_params = "banner_params";

Hook hook_of(const Json& params);

/// The rows that the adapters' test panels are made of. Rows don't refer to this object.
class AdapterRows {
public:
    using Question = std::function<bool()>;
    using Operation = void (NetworkAdapter::*)(const Hook&);

    /// How a ready button also announces its answer.
    struct Announce {
        std::string field;  ///< Empty for no `info_event`.
        bool as_text = true;
    };

    AdapterRows(const PanelContext& context, const std::string& provider);

    /// Null when the entry lacks that table.
    const Json& params(ParamsKey key) const { return json::member(entry_, key); }
    void print_entry() const { log.print_r(entry_); }

    /// The adapter as its own class. Throws when it is of another.
    template <class Adapter = PluginAdapter>
    Adapter& adapter() const {
        return dynamic_cast<Adapter&>(adapter_);
    }
    const PluginHandle& plugin() const { return adapter().plugin(); }

    PanelRow init(ParamsKey key, std::string label = "Init",
                  std::optional<bool> restrict_device_id = {}) const;
    PanelRow operation(std::string label, Operation operation, const Json& params = {}) const;
    PanelRow plugin_call(std::string label, std::string operation,
                         PluginArguments arguments = {}) const;

    /// Logs the answer after `text`; without a text, the adapter's own line is all.
    PanelRow ready(std::string label, Question question, std::optional<std::string> text,
                   Announce announce = {"", true}) const;

    /// Asks the plugin, with one id of a table when one is named; false without that table.
    Question ask(std::string query, const Json& params = {}, HookId id = nullptr) const;
    Question ask_rewarded(const Json& params) const;

    /// "Load NAME" and "Show NAME" of one kind of ad, and then the further rows.
    PanelSection interstitials(ParamsKey key, std::vector<PanelRow> more = {},
                               const std::string& name = "interstitial") const;
    PanelSection videos(ParamsKey key, std::vector<PanelRow> more = {},
                        const std::string& name = "video") const;
    PanelSection rewarded(ParamsKey key, std::vector<PanelRow> more,
                          const std::string& name = "Rewarded") const;

    /// The usual three, ending in "Rewarded Ready".
    PanelSection rewarded(ParamsKey key = rewarded_video_params) const;

    /// "Show banner" and "Hide banner".
    PanelSection plain_banner(ParamsKey key) const;
    PanelSection test_devices() const;
    PanelRow banner_sticker() const;

    Frame& frame;
    const Logger log;

private:
    PanelSection load_and_show(Operation load, Operation show, ParamsKey key,
                               std::vector<PanelRow> more, const std::string& name) const;

    std::string provider_;
    NetworkAdapter& adapter_;
    const LibAdsUtils& utils_;
    Json entry_;
};

}  // namespace fornelo
