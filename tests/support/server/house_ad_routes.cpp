/*
 * Answers the house-ad requests, with parameters that decide what the main route returns. A
 * request with `tpl` gets the card's template, one without `tpl`, `cn` and `ref` gets the next
 * game's creative, and the others get a bare success. Template and creative belong together: the
 * items name their pictures by the creative's asset keys. The route keeps a count of creatives
 * served, so a reply depends on the requests before it.
 */
#include <nlohmann/json.hpp>

#include "support/server/default_routes.h"
#include "support/server/made_up_games.h"

namespace fornelo {

namespace {

// Goes out both with the template and as the creative's `tpl_version`, so the two must change
// together.
constexpr int template_version = 1;

// A band for the close button, and below it a card with the action button, over the blurred poster.
constexpr auto card_layout = R"({
    "type": "portrait",
    "blocks": [{"h": 46}, {}],
    "items": {
        "poster": {"z": 1, "layer": "back", "asset": "poster", "w": 440, "h": 860, "blur": 40,
                   "touch_id": "block"},
        "shade":  {"z": 2, "layer": "back", "type": "rect", "color": [0.2, 0.05, 0.2, 0.22]},
        "card":   {"z": 3, "group": "offer", "asset": "card", "w": 296, "h": 360},
        "icon":   {"z": 4, "group": "offer", "asset": "icon", "w": 66, "h": 66, "x": -98, "y": 125},
        "rating": {"z": 5, "group": "offer", "type": "rating", "x": 38, "y": 146,
                   "stars_scale": 0.85, "stars_max_x": 86, "text_min_x": 98, "text_offset_y": 3.5,
                   "font_size": 13, "font_color": [0.48, 0.42, 0.38]},
        "action": {"z": 6, "group": "offer", "asset": "action", "w": 190, "h": 58, "y": 207,
                   "touch_id": "action", "animate": 1},
        "offer":  {"z": 7, "type": "control", "object": "groups", "object_id": "offer",
                   "position": "relative", "block": 2, "align_mode": "space", "align_y": 0.35},
        "label":  {"z": 8, "layer": "front", "asset": "label", "w": 32, "h": 20,
                   "position": "relative", "block": 1, "left": true, "top": true,
                   "offset_x": 12, "offset_y": 17},
        "close":  {"z": 9, "layer": "front", "asset": "close", "w": 44, "h": 44,
                   "position": "relative", "block": 1, "right": true, "top": true,
                   "offset_x": -7, "offset_y": 6, "touch_id": "close"}
    }
})";

// The six asset keys are those that the items of `card_layout` name, so a key renamed here must be
// renamed there too. Pictures get the host without a scheme, the view address gets it with one.
nlohmann::json creative_of(const MadeUpGame& game, const std::string& host) {
    return {{"template", "card.json"},
            {"tpl_version", template_version},
            {"assets",
             {{"poster", host + game.picture("portrait")},
              {"card", host + game.picture("card")},
              {"icon", host + game.picture("icon")},
              {"action", host + "/pictures/ad_action.png"},
              {"close", host + "/pictures/ad_close.png"},
              {"label", host + "/pictures/ad_label.png"}}},
            {"url", game.store_url()},
            {"url_view", "https://" + host + "/house_ad_view?sku=" + game.sku()},
            {"sku", game.sku()},
            {"rating_show", true},
            {"rating_value", 4.6},
            {"users_show", true},
            {"users_value", 128'450}};
}

}  // namespace

void add_house_ad_routes(StandInServer& server) {
    server.route("/house_ad_view", {.body = "{}"});
    // The counter lives behind a shared pointer, so copies of this handler would count together
    // and the lambda can change it without being mutable.
    server.route("/mivora_xp.php", [served = std::make_shared<unsigned>()](const ServerRequest& request) {
        nlohmann::json reply{{"success", true}};
        // Checked first, so a request with both `tpl` and `cn` still gets the template.
        if (request.param("tpl")) {
            reply["template"] = {{"version", template_version},
                                 {"layout", nlohmann::json::parse(card_layout)}};
        } else if (!request.param("cn") && !request.param("ref")) {
            // Uses the count before the next line raises it: the first request gets the first game
            // and id 1. With five games the sixth gets the first game again, but id 6.
            reply["assets"] = creative_of(made_up_games[*served % made_up_games.size()], request.host);
            reply["request_id"] = ++*served;
        }
        return ServerReply{.body = reply.dump()};
    });
}

}  // namespace fornelo
