#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"
#include "lib_ads/house_ads/placement.h"

namespace fornelo {

/// The geometry of a rating badge. Each x counts from the badge's left edge.
struct RatingStyle {
    double item_width = 205;
    double stars_min_x = 7;
    double stars_max_x = 74;
    double stars_scale = 0.695;
    double text_min_x = 81;
    Vec2 text_offset{14, 3};
    double font_size = 15;
    Color font_color = Color::from_bytes(191, 191, 191);
};

/// The properties that a template may set on an element once it is placed.
struct CustomParams {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> x_scale;
    std::optional<double> y_scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<bool> visible;
    std::optional<Color> color;
};

/// One step in building a creative view: it makes an element, or changes one that is there.
struct TemplateItem {
    enum class Type { image, rect, rating, control, other };
    enum class Touch { block, close, action, other };

    Type type = Type::image;
    double z = 1;

    std::string layer;
    Vec2 layer_position;
    std::optional<std::string> group;
    Vec2 group_position;

    std::optional<std::string> asset;  ///< An image's key among the creative's assets.
    std::optional<double> w;           ///< That of the view when absent.
    std::optional<double> h;
    Color color;
    RatingStyle rating;
    std::string object;     ///< What a control changes: of "layers", "groups" or "items",
    std::string object_id;  ///< the one of this name or, for an item, this place from 1.

    PlacementRules placement;
    bool fix_coords = false;
    std::optional<Touch> touch_id;
    std::optional<double> blur;
    CustomParams custom_params;
    bool pulses = false;
};

/// How the server wants a creative drawn.
struct LayoutTemplate {
    BlockLayout blocks;
    std::vector<TemplateItem> items;  ///< In drawing order.
};

/// Whether the record has no more items and blocks than any honest template: one that has is
/// refused.
bool has_honest_size(const Json& record);

/// Nothing when the record has no layout, or more items than any honest one.
std::optional<LayoutTemplate> read_layout_template(const Json& record);

}  // namespace fornelo
