/*
 * Checks a downloaded or stored ad settings record and reduces it to what this build can use.
 * Validation comes first, because it also rewrites the priorities in place; parsing then works on
 * a const record and copies each hook before changing it. A hook that survives the filter feeds
 * three results: the version, the provider list and the waterfall of its unit.
 */
#include "lib_ads/ad_record.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/io/json.h"
#include "lib_ads/hook_reader.h"

namespace fornelo {
namespace {

const Json& store_list(const Json& record, const Settings& settings) {
    return json::member(json::member(record, "s"), settings.targetPlatform);
}

bool is_complete(const Json& hook) {
    return std::ranges::all_of(std::array{"p", "pid", "pr", "ty"}, [&](const char* field) {
        return json::is_set(json::member(hook, field));
    });
}

std::string version_of(const Json& hook) {
    return text_field(hook, "v").value_or("0");
}

// Spaces go even from inside a name, and empty or repeated names vanish: "a b, c,,c" gives "ab"
// and "c".
std::set<std::string> read_hook_names(const Json& record) {
    std::string list = json::as_string(json::member(record, "h")).value_or("");
    std::erase_if(list, [](unsigned char letter) { return std::isspace(letter); });

    std::set<std::string> names;
    std::istringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');) {
        if (!name.empty()) {
            names.insert(name);
        }
    }
    return names;
}

// Both interstitial types share one waterfall. A type without a unit gets no waterfall, though its
// hook can still add a provider.
std::optional<AdUnit> unit_of(HookType type) {
    switch (type) {
        case HookType::interstitial:
        case HookType::interstitial_video:
            return AdUnit::interstitial;
        case HookType::banner:
            return AdUnit::banner;
        case HookType::rewarded_video:
            return AdUnit::video;
        case HookType::panel:
            return AdUnit::panel;
        case HookType::other:
            break;
    }
    return std::nullopt;
}

/// Why this build has no use for a hook, or nothing.
std::optional<std::string_view> reason_to_remove(const Json& fields, const Hook& hook,
                                                 const Settings& settings, const AdOptions& options,
                                                 bool interstitials_disabled) {
    const std::optional<AdUnit> unit = unit_of(hook.ty);
    // The first reason that applies is the one noted, so an unknown provider hides the later ones.
    if (!options.provider_table.contains(hook.p)) {
        return "provider not in this build";
    }
    if ((unit == AdUnit::banner && options.banners_disabled) ||
        (unit == AdUnit::interstitial && interstitials_disabled) ||
        (unit == AdUnit::video && options.rewarded_videos_disabled)) {
        return "ad unit disabled";
    }
    // With ads off, a rewarded video hook is the only kind that can pass, and only while
    // show_rewarded is on.
    if (!settings.showAds && !(unit == AdUnit::video && options.show_rewarded)) {
        return "ads disabled";
    }
    // is_valid_settings leaves a priority that is no number as it found it; such a hook is dropped
    // here alone and does not spoil the record.
    if (!json::to_number(json::member(fields, "pr"))) {
        return "priority is no number";
    }
    return std::nullopt;
}

/// A provider starts with the ids of its first hook; a few need more.
void add_to_provider(std::vector<ParsedRecord::Provider>& providers, const std::string& key,
                     const Json& fields) {
    const InitParams ids{.pid = text_field(fields, "pid"),
                         .sid = text_field(fields, "sid"),
                         .tid = text_field(fields, "tid")};
    // A new provider goes in at the end, which keeps the order of first hooks. The insertion may
    // move the storage, so the iterator it returns is the one to use.
    auto entry = std::ranges::find(providers, key, &ParsedRecord::Provider::provider);
    if (entry == providers.end()) {
        entry = providers.insert(entry, {key, ids});
    }
    const std::string type = json::to_text(json::member(fields, "ty"));
    // For admob the last interstitial hook wins over the ids of the first hook. The zone networks
    // collect a sid from each hook, the first included: hooks with z1 and z2 leave sid at z1 and
    // sids at z1, z2.
    if (key == "admob" && type == "interstitial") {
        entry->init_params = ids;
    } else if (key == "appodeal") {
        entry->init_params.types.insert(type);
    } else if ((key == "adcolony" || key == "vungle") && ids.sid) {
        entry->init_params.sids.push_back(*ids.sid);
    }
}

}  // namespace

bool is_valid_settings(Json& record, const Settings& settings) {
    if (json::as_string(json::member(record, "a")) != settings.more_games_app_id ||
        !store_list(record, settings).is_array()) {
        return false;
    }
    // The check above has shown that this path exists, so indexing adds nothing to the record.
    // When a later hook proves incomplete, the earlier ones are already converted.
    for (Json& hook : record["s"][settings.targetPlatform]) {
        if (!is_complete(hook)) {
            return false;
        }
        if (const auto priority = json::to_number(hook["pr"])) {
            // A whole number is stored as an integer and a fraction stays as it is: 3.0 becomes 3,
            // 2.5 remains 2.5.
            const auto whole = clamp_cast<std::int64_t>(*priority);
            hook["pr"] = static_cast<double>(whole) == *priority ? Json(whole) : Json(*priority);
        }
    }
    return true;
}

std::string first_hook_version(const Json& record, const Settings& settings) {
    const auto& hooks = json::elements(store_list(record, settings));
    return hooks.empty() ? "0" : version_of(hooks.front());
}

ParsedRecord parse_settings(const Json& record, const Settings& settings,
                            const AdOptions& options) {
    ParsedRecord parsed{.is_eu = json::to_text(json::member(record, "eu")) == "1"};
    // With ads off the set stays empty, which the filter below reads as interstitials disabled.
    if (settings.showAds) {
        parsed.hook_names = read_hook_names(record);
    }
    for (Json fields : json::elements(store_list(record, settings))) {
        const std::string type = json::to_text(json::member(fields, "ty"));
        // The rename must precede read_hook, so that the filter and the provider list see the new
        // key.
        if (const auto old_key = rename_provider(fields)) {
            parsed.notes.push_back(fmt::format("renamed {} hook: {} -> {}", type, *old_key,
                                               json::to_text(fields["p"])));
        }
        Hook hook = read_hook(fields);
        if (const auto reason =
                reason_to_remove(fields, hook, settings, options, parsed.hook_names.empty())) {
            parsed.notes.push_back(fmt::format("removed {} hook of {}: {}", type, hook.p, *reason));
            continue;
        }
        // The list is empty only until the first hook is kept, so this test has to stand before
        // add_to_provider.
        if (parsed.providers.empty()) {
            parsed.version = version_of(fields);
        }
        add_to_provider(parsed.providers, hook.p, fields);
        if (const auto unit = unit_of(hook.ty)) {
            parsed.hooks[*unit].push_back(std::move(hook));
        }
    }
    for (const AdUnit unit : ad_units) {
        // Lower numbers come first, and equal ones keep the record's order: priorities 2, 1, 2
        // become 1, then the first 2, then the second.
        std::ranges::stable_sort(parsed.hooks[unit], {}, &Hook::pr);
    }
    return parsed;
}

}  // namespace fornelo
