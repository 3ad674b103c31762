/*
 * Builds the ironSource test panel as a Column of sections. The interstitial and rewarded helpers
 * take labels and params from their caller, so the main placement and the demand-only instances
 * share the same rows. The demand-only and banner sections are chosen from the adapter's state
 * while the column is built. The callbacks made here run later and hold the adapter by reference,
 * so it must outlive the buttons.
 */
#include "devtools/panels/banner_rows.h"
#include "devtools/panels/network_panels.h"
#include "lib_ads/adapters/lib_ads_ironsource.h"

namespace fornelo {
namespace {

struct Labels {
    std::string load;
    std::string show;
    std::string ready;
};

PanelSection interstitials(const AdapterRows& rows, const Labels& labels, const Json& params) {
    return {rows.operation(labels.load, &NetworkAdapter::load_interstitial, params),
            rows.operation(labels.show, &NetworkAdapter::show_interstitial, params),
            rows.ready(labels.ready, rows.ask("is_interstitial_loaded", params, sid),
                       "interstitial ready: ", {"interstitial_ready"})};
}

// The readiness question is passed in because the main video uses ask_rewarded, while a
// demand-only instance asks is_video_loaded with its own params.
PanelSection rewarded(const AdapterRows& rows, const Labels& labels, const Json& params,
                      const AdapterRows::Question& is_ready, const std::string& log_text) {
    return {rows.operation(labels.load, &NetworkAdapter::load_rewarded_video, params),
            rows.operation(labels.show, &NetworkAdapter::show_rewarded_video, params),
            rows.ready(labels.ready, is_ready, log_text, {"rewarded_ready"})};
}

PanelSection main_rewarded(const AdapterRows& rows) {
    const Json& params = rows.params(rewarded_video_params);
    return rewarded(rows, {"Load Rewarded", "Show Rewarded", "Rewarded Ready"}, params,
                    rows.ask_rewarded(params), "video ready: ");
}

void add_demand_only_sections(Column& column, const AdapterRows& rows) {
    // An instance named "A" with the kind "RV" gives "RV Load: A", "RV Show: A" and "RV Ready: A".
    // The name is what tells the instances' buttons apart.
    const auto labels = [](const std::string& kind, const Json& instance) {
        const std::string name = json::to_text(json::member(instance, "name"));
        return Labels{kind + " Load: " + name, kind + " Show: " + name, kind + " Ready: " + name};
    };
    for (const Json& instance : json::elements(rows.params("interstitial_params_do"))) {
        column.sections.push_back(interstitials(rows, labels("Int", instance), instance));
    }
    // The first rewarded instance gets one extra step of distance, 50 + 25 = 75 with the defaults,
    // to set the group apart from the interstitials. The exchange below hands out 75 once and 50
    // from then on; with no instances nothing is added.
    double distance = column.section_distance + column.step;
    for (const Json& instance : json::elements(rows.params("rewarded_params_do"))) {
        const PanelSection section =
            rewarded(rows, labels("RV", instance), instance,
                     rows.ask("is_video_loaded", instance, sid), "rewarded ready: ");
        column.sections.push_back(
            section.at_distance(std::exchange(distance, column.section_distance)));
    }
}

/// From none to 320, down to 200 in steps of 20, and to none again.
PanelRow max_banner_width(LibAdsIronsource& adapter) {
    constexpr int widest = 320;
    constexpr int narrowest = 200;
    constexpr int step = 20;
    const auto narrow = [&adapter] {
        if (adapter.max_banner_width <= step) {
            adapter.max_banner_width = widest;
        } else {
            // The limit is stored as 0 for none, so 220 becomes 200, and the next press computes
            // 180, which is below the narrowest width and becomes 0. The press after that takes
            // the branch above and starts again at 320.
            const int lower = adapter.max_banner_width - step;
            adapter.max_banner_width = lower < narrowest ? 0 : lower;
        }
        adapter.plugin().call("set_max_banner_width", {adapter.max_banner_width});
    };
    return {[&adapter] { return fmt::format("Max banner width: {}", adapter.max_banner_width); },
            narrow};
}

void add_banner_sections(Column& column, const AdapterRows& rows) {
    const BannerRows banner(rows);
    // When the plugin lacks set_max_banner_width, only_if replaces this section with an empty one,
    // which also drops its distance, so the banner rows close up without a gap.
    const PanelSection width{max_banner_width(rows.adapter<LibAdsIronsource>())};
    column.sections.insert(
        column.sections.end(),
        {
            {banner.position()},
            banner.sizes("Show banner", "Show banner ", {400, 40}),
            width.at_distance(BannerRows::group_distance)
                .only_if(rows.plugin().has("set_max_banner_width")),
            banner.visibility(),
            PanelSection{rows.banner_sticker()}.at_distance(BannerRows::group_distance),
        });
}

}  // namespace

Column ironsource_panel(const AdapterRows& rows) {
    auto& adapter = rows.adapter<LibAdsIronsource>();
    // This runs when build_column reaches the row, not while the table is written. The stored
    // button is let go first, so that a rebuilt panel does not start from the button of the
    // previous one.
    const auto new_test_suite_button = [&adapter] {
        adapter.test_suite_button = {};
        return adapter.load_test_suite(true);
    };
    Column column{{
        {rows.init(interstitial_params)},
        interstitials(rows, {"Load interstitial", "Show interstitial", "Interstitial Ready"},
                      rows.params(interstitial_params)),
        main_rewarded(rows),
        {rows.plugin_call("Check integration", "check_integration"),
         PanelRow::made_by(new_test_suite_button)},
    }};
    if (adapter.demand_only()) {
        add_demand_only_sections(column, rows);
    }
    if (adapter.banners_enabled()) {
        add_banner_sections(column, rows);
    }
    return column;
}

}  // namespace fornelo
