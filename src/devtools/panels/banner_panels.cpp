/*
 * Lays out the test panels of three ad networks as columns of sections, from the rows that
 * `AdapterRows` and `BannerRows` make. The first panel builds its banner rows here, each with its
 * own changes to the entry's table; the other two use `BannerRows`, whose rows share one banner
 * position. Ids, and whether banners are enabled, are read while the column is built; readiness
 * and banner info are asked on a press.
 */
#include "devtools/panels/banner_rows.h"
#include "devtools/panels/network_panels.h"
#include "lib_ads/adapters/lib_ads_admob.h"

namespace fornelo {
namespace {

PanelRow admob_banner(const AdapterRows& rows, std::string label, const Json& changes) {
    Json params = json::members(rows.params(banner_params));
    // `update()` replaces keys that the table already has, so the bottom row wins over any
    // `yAlign` in it, while an empty object leaves the table as it is.
    params.update(changes);
    const auto reload = [&adapter = rows.adapter(), hook = hook_of(params)] {
        // Destroys first, so that the press loads the banner anew in the row's size; here the load
        // follows at once, while `BannerRows::show()` waits 100 ms.
        adapter.destroy_banner({});
        adapter.load_banner(hook);
    };
    return {std::move(label), reload};
}

PanelSection admob_banners(const AdapterRows& rows) {
    PanelSection section{admob_banner(rows, "Show banner top", Json::object()),
                         admob_banner(rows, "Show banner bot", {{"yAlign", "bottom"}})};
    // The loop variable is a `std::string` made from each literal, so that `==` compares the
    // characters and not the pointers, and `+` can join them.
    for (const std::string size :
         {"BANNER", "LARGE_BANNER", "MEDIUM_RECTANGLE", "FULL_BANNER", "LEADERBOARD",
          "SMART_BANNER", "CUSTOM", "FLUID", "CALCULATED"}) {
        Json changes{{"banner_size", size}};
        // Only this size carries measures, 300 by 40; the other rows add just the name.
        if (size == "CUSTOM") {
            changes.update({{"banner_width", 300}, {"banner_height", 40}});
        }
        section.rows.push_back(admob_banner(rows, "Show banner (" + size + ")", changes));
        section.rows.back().width = 250;
    }
    return section;
}

PanelRow admob_banner_info(const AdapterRows& rows) {
    const auto tell = [plugin = rows.plugin(), log = rows.log,
                       &events = rows.frame.runtime.events] {
        // Goes out as it is when the plugin lacks `get_banner_info`, so that a press leads to an
        // event either way.
        Json info{{"info", "library not available"}};
        if (plugin.has("get_banner_info")) {
            info = plugin.call("get_banner_info");
            log.print_r(info);
        }
        events.dispatch(InfoEvent{info});
        log.print_r(info, "Banner info:");
    };
    return {"Banner info", tell};
}

PanelRow content_rating(const AdapterRows& rows, std::string label,
                        std::optional<std::string> rating) {
    // A missing rating reaches the plugin as an empty optional; "UNKNOWN" is only what the log
    // shows for it.
    const auto set = [plugin = rows.plugin(), log = rows.log, rating] {
        log("Set ad content rating: {}", rating.value_or("UNKNOWN"));
        plugin.call("set_content_rating", {rating});
    };
    return {std::move(label), set};
}

}  // namespace

// The cast to `LibAdsAdmob` happens as the column is built and throws when the adapter is of
// another class; the maker of the last row then keeps a reference to that adapter.
Column admob_panel(const AdapterRows& rows) {
    return {{
        {rows.init(interstitial_params)},
        admob_banners(rows),
        {rows.operation("Hide banner", &NetworkAdapter::hide_banner),
         rows.operation("Destroy banner", &NetworkAdapter::destroy_banner), admob_banner_info(rows),
         rows.banner_sticker()},
        rows.interstitials(interstitial_params,
                           {rows.ready("Interstitial ready", rows.ask("is_interstitial_loaded"),
                                       "Interstitial ready: ")}),
        rows.rewarded(),
        rows.test_devices(),
        {PanelRow::made_by([&adapter = rows.adapter<LibAdsAdmob>()] {
            return adapter.generate_ad_inspector_button({}, true);
        })},
    }};
}

Column huawei_panel(const AdapterRows& rows) {
    const BannerRows banner(rows);
    // Read once here: three banner sections depend on it, and a later change does not reach a
    // column already built.
    const bool has_banners = rows.adapter().banners_enabled();
    PanelSection ratings{};
    for (const std::string rating : {"W", "PI", "J", "A"}) {
        ratings.rows.push_back(content_rating(rows, "Set Content " + rating, rating));
    }
    ratings.rows.push_back(content_rating(rows, "Clear Content Rating", std::nullopt));

    // One loader serves both kinds of interstitial; the table of ids passed with it tells them
    // apart.
    constexpr auto load = &NetworkAdapter::load_interstitial;
    return {.sections =
                {
                    {rows.init(nothing)},
                    PanelSection{banner.position(), rows.banner_sticker()}.only_if(has_banners),
                    banner.sizes("Show banner", "Show banner ", {320, 50}).only_if(has_banners),
                    banner.visibility().only_if(has_banners),
                    {rows.operation("Load interstitial image", load,
                                    rows.params("interstitial_params_i")),
                     rows.operation("Load interstitial video", load,
                                    rows.params("interstitial_params_v")),
                     rows.operation("Show interstitial", &NetworkAdapter::show_interstitial),
                     rows.ready("is Interstitial Ready", rows.ask("is_interstitial_loaded"),
                                "interstitial ready: ", {"interstitial_ready", false})},
                    rows.rewarded(rewarded_video_params,
                                  {rows.ready("is Rewarded Ready", rows.ask_rewarded({}), {},
                                              {"rewarded_ready", false})}),
                    ratings.at_distance(50),
                },
            .first_row = 0,
            .section_distance = 37.5};
}

Column mintegral_panel(const AdapterRows& rows) {
    rows.print_entry();
    const BannerRows banner(rows);
    PanelSection sizes = banner.sizes("Banner BANNER", "Banner ", {400, 40});
    sizes.rows.push_back(banner.show("Banner CALCULATED", "CALCULATED"));
    PanelSection visibility = banner.visibility();
    visibility.rows.push_back(rows.banner_sticker());

    // Asks the adapter with the ids of the interstitial table, where the other two panels ask the
    // plugin by name. The event carries the answer as text, "true" or "false", since `as_text`
    // keeps its default.
    const auto has_interstitial = [&adapter = rows.adapter(),
                                   hook = hook_of(rows.params(interstitial_params))] {
        return adapter.is_interstitial_ready(hook);
    };
    const auto has_rewarded = rows.ask_rewarded(rows.params(rewarded_video_params));
    return {{
        {rows.init(interstitial_params)},
        rows.interstitials(interstitial_params,
                           {rows.ready("Interstitial Ready", has_interstitial,
                                       "interstitial ready: ", {"interstitial_ready"})}),
        rows.rewarded(rewarded_video_params, {rows.ready("Rewarded Ready", has_rewarded,
                                                         "video ready: ", {"rewarded_ready"})}),
        {banner.position()},
        sizes,
        visibility,
    }};
}

}  // namespace fornelo
