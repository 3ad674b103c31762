/*
 * Changes the house-ad template on its way out of the server, filling it with costly items up to a
 * limit of 256. The route's own items and version stay as they are; the new ones are added beside
 * them under names of their own.
 */
#include "support/server/heavy_layouts.h"

#include <nlohmann/json.hpp>

namespace fornelo {

namespace {

constexpr std::size_t most_items = 256;

nlohmann::json heavy_item(HeavyLayout layout, int index) {
    switch (layout) {
        case HeavyLayout::blurred_rects:
            // Width and blur both grow with the index, so one blurred rectangle cannot serve for
            // another.
            return {{"z", 2},
                    {"layer", "back"},
                    {"type", "rect"},
                    {"w", 300 + index},
                    {"h", 400},
                    {"blur", 16 + index},
                    {"color", {0.9, 0.8, 0.6, 0.5}}};
        case HeavyLayout::rating_badges:
            return {{"z", 2}, {"type", "rating"}, {"font_size", 256}, {"stars_scale", 50}};
        case HeavyLayout::faint_pictures:
            return {{"z", 2},
                    {"layer", "back"},
                    {"asset", "poster"},
                    {"w", 440},
                    {"h", 860},
                    {"blur", 80},
                    {"custom_params", {{"alpha", 0.02}}}};
    }
    return {};
}

}  // namespace

void make_house_ad_heavy(StandInServer& server, HeavyLayout layout) {
    server.tamper([layout](const ServerRequest& request, ServerReply& reply) {
        if (request.path() != "/mivora_xp.php" || !request.param("tpl")) {
            return;
        }
        nlohmann::json answer = nlohmann::json::parse(reply.body);
        nlohmann::json& items = answer["template"]["layout"]["items"];
        // The size includes the items already there: the usual card has nine, so the loop adds
        // 247, from heavy0 to heavy246.
        for (int index = 0; items.size() < most_items; ++index) {
            items[fmt::format("heavy{}", index)] = heavy_item(layout, index);
        }
        reply.body = answer.dump();
    });
}

}  // namespace fornelo
