/*
 * Describes the test panels of the ad networks that need little beyond the common rows, and holds
 * the table that finds a network's panel by its provider key. Each panel function takes the
 * AdapterRows made for its provider and returns a Column as plain data; the buttons come later,
 * when build_column reads it. What a panel asks of the settings or params to choose its sections
 * is therefore fixed at building time, while readiness questions and actions run at the press.
 * network_panels hands the same table to the code that lists the panels and to the code that opens
 * one.
 */
#include "devtools/panels/network_panels.h"

#include "lib_ads/adapters/lib_ads_adcolony.h"

namespace fornelo {
namespace {

// For adapters whose loaded query needs no params. The label can be changed, but the log text
// stays the same.
PanelRow interstitial_ready(const AdapterRows& rows, std::string label = "Interstitial ready") {
    return rows.ready(std::move(label), rows.ask("is_interstitial_loaded"), "interstitial ready: ");
}

Column adcolony_panel(const AdapterRows& rows) {
    // The test mode rows keep this reference after the function has returned, so the adapter must
    // live as long as the buttons.
    auto& adapter = rows.adapter<LibAdsAdcolony>();
    return {{
        {rows.init(init_params)},
        rows.interstitials(interstitial_params,
                           {rows.ready("Interstitial ready", rows.ask("is_interstitial_loaded"),
                                       "Interstitial ready: ")}),
        rows.rewarded(),
        {{"Test mode ON", [&adapter] { adapter.set_test_mode(true); }},
         {"Test mode OFF", [&adapter] { adapter.set_test_mode(false); }}},
    }};
}

Column applovin_panel(const AdapterRows& rows) {
    // Read once while the column is built, so a panel that is already open keeps its rows if the
    // setting changes. With MAX the two rows without a zone give way to the mediation debugger,
    // and without it the reverse holds.
    const bool is_max = rows.frame.mivora_settings.applovin_max.is_true();
    // Question and load row are given the same params, so that the answer is about the
    // interstitial that the buttons load and show. The video question below follows the same rule.
    const auto has_interstitial =
        rows.ask("is_interstitial_loaded", rows.params(interstitial_params), sid);
    const auto has_video = rows.ask_rewarded(rows.params(rewarded_video_params));
    return {
        .sections =
            {
                {rows.init(nothing)},
                rows.interstitials(interstitial_params,
                                   {rows.ready("is Interstitial Ready", has_interstitial,
                                               "interstitial ready: ", {"interstitial_ready"})}),
                PanelSection{
                    rows.operation("Load interstitial NO zone", &NetworkAdapter::load_interstitial)}
                    .only_if(!is_max),
                rows.rewarded(rewarded_video_params,
                              {rows.ready("is Rewarded Ready", has_video,
                                          "video ready: ", {"rewarded_ready"})}),
                PanelSection{
                    rows.operation("Load Rewarded NO zone", &NetworkAdapter::load_rewarded_video)}
                    .only_if(!is_max),
                PanelSection{rows.plugin_call("Mediation Debugger", "show_mediation_debugger")}
                    .only_if(is_max),
            },
        .first_row = 0};
}

Column appodeal_panel(const AdapterRows& rows) {
    // Makes a readiness row from a type name: "banner" asks isLoaded with "banner" and logs
    // "banner ready: ". The inner callback holds its own copies of the plugin handle and the type,
    // since it runs long after this function's locals are gone.
    const auto cached = [&](const std::string& label, const std::string& type) {
        return rows.ready(
            label, [plugin = rows.plugin(), type] { return plugin.ask("isLoaded", {type}); },
            type + " ready: ");
    };
    return {{
        {rows.init(init_params)},
        {rows.operation("Load banner", &NetworkAdapter::load_banner),
         {"Show banner", [&adapter = rows.adapter()] { adapter.show_banner({}); }},
         rows.operation("Hide banner", &NetworkAdapter::hide_banner),
         cached("Banner ready", "banner")},
        rows.interstitials(nothing, {cached("Interstitial ready", "interstitial")}),
        rows.rewarded(nothing, {rows.ready("Rewarded ready", rows.ask_rewarded({}), {})},
                      "rewarded"),
    }};
}

// Init and the interstitial rows share one set of params, while the banner rows have their own.
Column avocarrot_panel(const AdapterRows& rows) {
    return {{
        {rows.init(interstitial_params)},
        rows.plain_banner(banner_params),
        rows.interstitials(interstitial_params),
        rows.rewarded(),
        rows.test_devices(),
    }};
}

// Only init is given a params key here; the ad rows are given nothing, and the rewarded question
// gets empty params to match.
Column fyber_panel(const AdapterRows& rows) {
    return {{
        {rows.init(init_params)},
        rows.plain_banner(nothing),
        rows.interstitials(nothing),
        rows.rewarded(nothing,
                      {rows.ready("Rewarded ready", rows.ask_rewarded({}), "Rewarded ready: ")},
                      "rewarded"),
    }};
}

Column inmobi_panel(const AdapterRows& rows) {
    // The number is added to the label and to the name of the operation rows. An empty one gives
    // "Interstitial ready" and "interstitial", and " 2" gives "Interstitial ready 2" and
    // "interstitial 2", so the suffix has to bring its own space.
    const auto interstitials = [&](ParamsKey key, const std::string& number) {
        const auto is_loaded = rows.ask("is_interstitial_loaded", rows.params(key), pid);
        return rows.interstitials(
            key, {rows.ready("Interstitial ready" + number, is_loaded, "interstitial ready: ")},
            "interstitial" + number);
    };
    constexpr ParamsKey interstitial_2 = "interstitial_params_2";
    constexpr ParamsKey rewarded_2 = "rewarded_video_params_2";
    // This row is made even when there is no second set of params. That is harmless to the layout,
    // because only_if below then drops the whole section.
    const PanelRow ready_2 =
        rows.ready("Rewarded Ready 2", rows.ask_rewarded(rows.params(rewarded_2)), "video ready: ");
    return {{
        {rows.init(interstitial_params)},
        interstitials(interstitial_params, ""),
        interstitials(interstitial_2, " 2").only_if(!rows.params(interstitial_2).is_null()),
        rows.rewarded(),
        rows.rewarded(rewarded_2, {ready_2}, "Rewarded 2")
            .only_if(!rows.params(rewarded_2).is_null()),
    }};
}

Column kidoz_panel(const AdapterRows& rows) {
    // The closer sections put init at 15 and the first interstitial button at 52.5, where the
    // default distance would put it at 65.
    return {.sections =
                {
                    {rows.init(init_params, "Kidoz Init")},
                    rows.interstitials(nothing, {interstitial_ready(rows)}),
                    rows.rewarded(nothing,
                                  {rows.ready("is Rewarded Ready", rows.ask_rewarded({}), {})}),
                },
            .section_distance = 37.5};
}

Column mobvista_panel(const AdapterRows& rows) {
    // Runs while the column is built, so the entry is printed once for each opening of the panel
    // and not at a press.
    rows.print_entry();
    return {{
        {rows.init(interstitial_params)},
        rows.interstitials(interstitial_params, {interstitial_ready(rows, "Interstitial Ready")}),
        rows.videos(video_params,
                    {rows.ready("Video Ready", rows.ask("is_skippable_video_loaded"),
                                "skippable video ready: ")},
                    "Video"),
        rows.rewarded(),
    }};
}

// Init takes no params here, although the banner and interstitial rows do.
Column mytarget_panel(const AdapterRows& rows) {
    return {{{rows.init(nothing)},
             rows.plain_banner(banner_params),
             rows.interstitials(interstitial_params),
             rows.rewarded()}};
}

Column onemobile_panel(const AdapterRows& rows) {
    rows.print_entry();
    return {{{rows.init(interstitial_params)},
             rows.plain_banner(banner_params),
             rows.interstitials(interstitial_params)}};
}

Column smaato_panel(const AdapterRows& rows) {
    // Starts from the whole onemobile column, including its printed entry, so a change there shows
    // up here too. The rows still belong to this provider, because rows was made from the key that
    // was asked for. The two video sections go below the banner and interstitial ones.
    Column column = onemobile_panel(rows);
    column.sections.insert(column.sections.end(), {rows.videos(video_params), rows.rewarded()});
    return column;
}

Column startapp_panel(const AdapterRows& rows) {
    return {{{rows.init(init_params)},
             rows.plain_banner(nothing),
             rows.interstitials(nothing, {interstitial_ready(rows)}),
             rows.rewarded(nothing)}};
}

/// One network a line, so that adding one moves no other.
std::map<std::string, NetworkPanel> all_panels() {
    // The keys do double duty: they are the names offered by test_panel_names and the module names
    // from which AdapterRows is made, so a key has to match its adapter's provider key. Assigning
    // the same key twice would silently keep the last panel. The map is sorted, so the order of
    // these lines does not affect the order of the names.
    std::map<std::string, NetworkPanel> panels;
    panels["adcolony"] = adcolony_panel;
    panels["admob"] = admob_panel;
    panels["applovin"] = applovin_panel;
    panels["appodeal"] = appodeal_panel;
    panels["avocarrot"] = avocarrot_panel;
    panels["chartboost"] = chartboost_panel;
    panels["fyber"] = fyber_panel;
    panels["huawei"] = huawei_panel;
    panels["inmobi"] = inmobi_panel;
    panels["ironsource"] = ironsource_panel;
    panels["kidoz"] = kidoz_panel;
    panels["mintegral"] = mintegral_panel;
    panels["mobvista"] = mobvista_panel;
    panels["mytarget"] = mytarget_panel;
    panels["onemobile"] = onemobile_panel;
    panels["smaato"] = smaato_panel;
    panels["startapp"] = startapp_panel;
    panels["superawesome"] = superawesome_panel;
    panels["unityads"] = unityads_panel;
    panels["vungle"] = vungle_panel;
    return panels;
}

}  // namespace

const std::map<std::string, NetworkPanel>& network_panels() {
    // Built at the first call and then kept until the program ends, so the returned reference
    // stays valid. A static local also avoids depending on the order in which globals in other
    // source files are set up.
    static const std::map<std::string, NetworkPanel> panels = all_panels();
    return panels;
}

}  // namespace fornelo
