/*
 * Plays the part of an ad network: it reads a call as a load, a show or a question about what is
 * loaded, and answers with events in the network's own words. Calls pass from `call` through
 * `act`, and those that the table of meanings lacks end in `remember`. Loads and shows finish
 * later through `answer_later`; in between, `loaded_` holds the ads that are ready and `settings_`
 * the values of other calls. `AdPluginStandIns` makes one plugin per network, and all of them
 * share its `cover` signal.
 */
#include "native/stand_in/ad_plugin_stand_in.h"

namespace fornelo {
namespace {

constexpr Millis load_time = 500;
constexpr Millis show_time = 2000;
constexpr auto interstitial = "interstitial";
constexpr auto video = "rewardedVideo";
constexpr auto banner = "banner";

enum class Deed { load, show, ask };

struct Meaning {
    std::string_view operation;
    Deed deed;
    const char* type;
};

constexpr Meaning meanings[] = {
    {"load", Deed::load, interstitial},
    {"load_interstitial", Deed::load, interstitial},
    {"load_skippable_video", Deed::load, interstitial},
    {"load_video", Deed::load, video},
    {"load_banner", Deed::load, banner},
    {"create_banner", Deed::load, banner},
    {"load_native_ad", Deed::load, "native_ad"},
    {"show", Deed::show, interstitial},
    {"show_interstitial", Deed::show, interstitial},
    {"show_skippable_video", Deed::show, interstitial},
    {"show_video", Deed::show, video},
    {"isLoaded", Deed::ask, interstitial},
    {"is_interstitial_loaded", Deed::ask, interstitial},
    {"is_interstitial_ready", Deed::ask, interstitial},
    {"is_skippable_video_loaded", Deed::ask, interstitial},
    {"is_video_loaded", Deed::ask, video},
    {"is_video_ready", Deed::ask, video},
};

Json first_of(const Json& args) {
    return args.empty() ? Json() : args.front();
}

}  // namespace

Json AdPluginStandIn::call(std::string_view operation, const Json& args) {
    report_list(std::string(operation), args);
    // The operation may come wrapped: "Fyber" with ["show_video", x] acts as "show_video" with
    // [x]. The report above keeps the wrapped form.
    if (operation == "Fyber" && !args.empty()) {
        return act(json::to_text(args.front()), Json::array_t(args.begin() + 1, args.end()));
    }
    return act(operation, args);
}

Json AdPluginStandIn::act(std::string_view operation, const Json& args) {
    const auto* meaning = std::ranges::find(meanings, operation, &Meaning::operation);
    if (meaning == std::end(meanings)) {
        return remember(operation, args);
    }
    const std::string first = json::to_text(first_of(args));
    // A caching network names the type in its first argument, which overrides the table: "show"
    // with "rewardedVideo" shows a video, not an interstitial.
    const std::string type = dialect_.caches ? first : meaning->type;
    const std::string unit = dialect_.names_units ? first : "";
    if (meaning->deed == Deed::ask) {
        return loaded_.contains({type, unit});
    }
    if (meaning->deed == Deed::load) {
        load(type, unit);
    } else if (type != banner) {
        // A show does not look in `loaded_`, so it plays even with nothing loaded.
        show(type, unit);
    }
    return {};
}

/// `get_x` answers what `set_x` was given.
Json AdPluginStandIn::remember(std::string_view operation, const Json& args) {
    if (operation == "init") {
        start();
    } else if (operation == "get_banner_info") {
        return {{"loaded", loaded_.contains({banner, ""})}};
    } else if (operation.starts_with("get_")) {
        // Turns the name into that of its setter: "get_x" loses its "g" and gains an "s", which
        // gives "set_x". A value that was never set comes back as null.
        return settings_["s" + std::string(operation.substr(1))];
    }
    settings_[std::string(operation)] = first_of(args);
    return {};
}

void AdPluginStandIn::start() {
    answer_later(*this, [this] {
        if (dialect_.provider == "ironsource") {
            runtime().events.dispatch(PluginEvent{"IronsourceInit", dialect_.provider});
        } else if (dialect_.provider == "adcolony") {
            post("init", "success");
        }
    });
    if (dialect_.caches) {
        for (const auto* type : {banner, interstitial, video}) {
            load(type, "");
        }
    }
}

void AdPluginStandIn::load(const std::string& type, const std::string& unit) {
    answer_later(
        *this,
        [this, type, unit] {
            // `fills` is read when the time is up, so a script may still change it after the call.
            // The ad is stored before the report, so a listener that asks at once finds it.
            if (fills) {
                loaded_.emplace(type, unit);
            }
            if (answers_loads) {
                post(type, fills ? "loaded" : dialect_.no_fill, unit);
            }
        },
        load_time);
}

void AdPluginStandIn::show(const std::string& type, const std::string& unit) {
    // The ad is used up as it opens, so a listener of the opening that asks for it already gets
    // false.
    loaded_.erase({type, unit});
    cover_.emit(dialect_.provider);
    post(type, type == video ? dialect_.video_opened : dialect_.opened, unit);
    post_impression(type);
    answer_later(
        *this,
        [this, type, unit] {
            // The cover is cleared before the reports, so a listener that shows the next ad at
            // once keeps that ad's card.
            cover_.emit("");
            for (const std::string& status :
                 type == video ? dialect_.video_ends : std::vector{dialect_.closed}) {
                post(type, status, unit);
            }
            if (dialect_.caches) {
                // With `fills` set, the next ad is ready 500 ms after the close, which is 2500 ms
                // after the show began.
                load(type, unit);
            }
        },
        show_time);
}

void AdPluginStandIn::post(const std::string& type, const std::string& status,
                           const std::string& unit) {
    PluginEvent event{dialect_.event, dialect_.provider, type, status};
    if (status == dialect_.no_fill) {
        event.info = "no fill";
    }
    if (!unit.empty()) {
        event.ad_unit_id = unit;
    }
    if (!dialect_.event.empty()) {
        runtime().events.dispatch(event);
    } else if (listener) {
        listener(event);
    }
}

void AdPluginStandIn::post_impression(const std::string& type) {
    if (json::is_true(settings_["enable_impression_listener"])) {
        const Json impression{{"adNetwork", "stand-in"},
                              {"adUnit", type},
                              {"instanceName", "Default"},
                              {"revenue", 0.0012}};
        runtime().events.dispatch(
            PluginEvent{.name = "IronsourceImpressionEvent", .impressionData = impression.dump()});
    }
}

AdPlugin* AdPluginStandIns::load(const std::string& provider, bool /*mediation*/) {
    if (!dialect_of(provider)) {
        return nullptr;
    }
    return &(*this)[provider];
}

AdPluginStandIn& AdPluginStandIns::operator[](const std::string& provider) {
    // A plugin is made once and kept, so pointers from `load` hold for the life of this object. An
    // unknown key makes nothing and falls through to `at`, which throws.
    if (const AdDialect* dialect = dialect_of(provider); dialect && !plugins_.contains(provider)) {
        plugins_[provider] = std::make_unique<AdPluginStandIn>(runtime_, calls_, cover, *dialect);
    }
    return *plugins_.at(provider);
}

}  // namespace fornelo
