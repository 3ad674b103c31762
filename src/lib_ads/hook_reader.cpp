/*
 * Turns a placement's JSON record into a `Hook`. rename_provider() changes the caller's record in
 * place, and read_hook() works on a copy, so the renaming has to come first for the hook to carry
 * the new key. The options in `par` are merged only inside read_hook(), so the renaming does not
 * see a key that stands there alone. Fields without a usable value end up absent or at a default.
 */
#include "lib_ads/hook_reader.h"

#include "engine/core/text.h"
#include "engine/io/json.h"
#include "frame/ad_events.h"

namespace fornelo {
namespace {

struct Renaming {
    std::string_view from;
    std::string_view to;
    bool keeps_p_orig;
};

// Each record may pass through this table only once. "mobvista3" becomes "mobvista" and the search
// stops there, but a second pass would turn that into "mobvista_disabled".
constexpr Renaming renamings[] = {
    {"mobvista", "mobvista_disabled", false},
    {"mobvista3", "mobvista", true},
    {"superawesome", "superawesome_disabled", false},
    {"superawesome2", "superawesome", true},
};

constexpr std::pair<std::string_view, HookType> type_names[] = {
    {"interstitial", HookType::interstitial},
    {"interstitial_video", HookType::interstitial_video},
    {"banner", HookType::banner},
    {"rewarded_video", HookType::rewarded_video},
    {"panel", HookType::panel},
};

HookType read_type(const Json& value) {
    for (const auto& [name, type] : type_names) {
        if (json::as_string(value) == name) {
            return type;
        }
    }
    return HookType::other;
}

/// Groups are compared as they stand: 5 and "5" differ, and only the number 0 is no group.
std::optional<std::string> read_group(const Json& value) {
    const auto number = json::as_number(value);
    if (!json::is_set(value) || number == 0) {
        return std::nullopt;
    }
    // The dump keeps the quotes of a JSON string, which sets the text "5" apart from the number 5.
    return number ? text::from_number(*number) : json::dump(value);
}

void fill_from_par(Json& fields) {
    const auto text = json::as_string(json::member(fields, "par"));
    // A `par` that is absent or cannot be parsed adds nothing.
    const Json options = json::parse(text.value_or("")).value_or(Json());
    for (const auto& [key, value] : json::members(options)) {
        if (!json::is_set(json::member(fields, key))) {
            fields[key] = value;
        }
    }
}

std::map<std::string, RewardLimits> read_limits(const Json& fields) {
    std::map<std::string, RewardLimits> limits;
    for (const auto& [hook_name, value] : json::members(fields)) {
        // Limits have no field of their own: each member that is an object counts as one, under
        // its key as the hook name. {"bonus": {"shows_per_day": 3}} gives "bonus" three shows a
        // day and no hourly limit. Objects merged from `par` count as well.
        if (value.is_object()) {
            limits[hook_name] = {json::to_number(json::member(value, "shows_per_day")),
                                 json::to_number(json::member(value, "shows_per_hour"))};
        }
    }
    return limits;
}

}  // namespace

std::optional<std::string> text_field(const Json& fields, std::string_view key) {
    const Json& value = json::member(fields, key);
    return json::is_set(value) ? json::to_optional_text(value) : std::nullopt;
}

std::optional<std::string> rename_provider(Json& fields) {
    const auto key = text_field(fields, "p");
    const std::string house_ad_id = text_field(fields, "tid").value_or("");
    // A "chartboost" hook with a `tid` is really a house ad, and its `tid` serves as both `pid`
    // and `sid`. `key` is a copy, so it still holds the old name after `p` is overwritten.
    if (key == "chartboost" && !house_ad_id.empty()) {
        fields.update({{"p", house_ads_provider},
                       {"p_orig", *key},
                       {"pid", house_ad_id},
                       {"sid", house_ad_id}});
        return key;
    }
    for (const Renaming& renaming : renamings) {
        if (key == renaming.from) {
            fields["p"] = renaming.to;
            if (renaming.keeps_p_orig) {
                fields["p_orig"] = *key;
            }
            return key;
        }
    }
    return std::nullopt;
}

Hook read_hook(Json fields) {
    // The merge has to precede the reading below, which looks only at `fields`.
    fill_from_par(fields);
    const auto number = [&](std::string_view key) {
        return json::to_number(json::member(fields, key));
    };
    // A `pr` or `cap` that gives no number becomes 0 or 1, as in `Hook` itself. The fields for
    // what has happened to the hook are not read and keep their initial values.
    return {.p = text_field(fields, "p").value_or(""),
            .pid = text_field(fields, "pid"),
            .sid = text_field(fields, "sid"),
            .tid = text_field(fields, "tid"),
            .url_params = text_field(fields, "url_params"),
            .yAlign = text_field(fields, "yAlign"),
            .banner_size = text_field(fields, "banner_size"),
            .size = text_field(fields, "size"),
            .banner_width = number("banner_width"),
            .banner_height = number("banner_height"),
            .margin = number("margin"),
            .ty = read_type(json::member(fields, "ty")),
            .pr = number("pr").value_or(0),
            .cap = number("cap").value_or(1),
            .mid = read_group(json::member(fields, "mid")),
            .fpe = json::as_number(json::member(fields, "fpe")) == 1,
            .s = number("s") == 1,
            .limits = read_limits(fields),
            .p_orig = text_field(fields, "p_orig")};
}

}  // namespace fornelo
