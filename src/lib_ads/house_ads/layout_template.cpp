#include "lib_ads/house_ads/layout_template.h"

#include <algorithm>

#include "engine/io/json.h"
#include "lib_ads/house_ads/creative.h"

namespace fornelo {

namespace {

constexpr std::size_t max_items = 256;
constexpr std::size_t max_blocks = 64;
constexpr double max_magnitude = 1e5;  // Keeps sums and products of a template's numbers finite.
constexpr double default_blur = 64;

/// One JSON object of a template, read leniently.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    const Json& operator[](std::string_view key) const { return json::member(object_, key); }
    bool flag(std::string_view key) const { return json::is_set((*this)[key]); }

    std::optional<std::string> text(std::string_view key) const {
        return flag(key) ? std::optional(json::to_text((*this)[key])) : std::nullopt;
    }

    std::optional<double> number(std::string_view key) const {
        const auto value = json::to_number((*this)[key]);
        return value ? std::optional(std::clamp(*value, -max_magnitude, max_magnitude)) : value;
    }

    /// The two numbers PREFIX_x and PREFIX_y.
    Vec2 point(const std::string& prefix, Vec2 absent = {}) const {
        return {number(prefix + "_x").value_or(absent.x), number(prefix + "_y").value_or(absent.y)};
    }

    std::optional<Color> color(std::string_view key) const {
        const Json::array_t& list = json::elements((*this)[key]);
        if (list.size() < 3) {
            return std::nullopt;
        }
        const auto component = [&](std::size_t index) {
            const auto value = index < list.size() ? json::to_number(list[index]) : std::nullopt;
            return std::clamp(value.value_or(1), 0.0, 1.0);
        };
        return Color{component(0), component(1), component(2), component(3)};
    }

    /// The enumerator at the place of the field's word among `words`, whose first is the default.
    /// Any other word gives the enumerator after them.
    template <class Enum>
    Enum choice(std::string_view key, std::initializer_list<std::string_view> words) const {
        const auto word = text(key);
        return static_cast<Enum>(word ? std::ranges::find(words, *word) - words.begin() : 0);
    }

private:
    const Json& object_;
};

AxisRules read_axis(const Fields& item, const std::string& axis, std::string_view start,
                    std::string_view end) {
    return {
        .position = item.number(axis).value_or(0),
        .anchor = item.number("anchor_" + axis),
        .align = item.number("align_" + axis).value_or(0.5),
        .at_start = item.flag(start),
        .at_end = item.flag(end),
        .offset = item.number("offset_" + axis).value_or(0),
    };
}

PlacementRules read_placement(const Fields& item) {
    return {
        .mode = item.choice<PlacementRules::Mode>("position", {"fixed", "relative"}),
        .x = read_axis(item, "x", "left", "right"),
        .y = read_axis(item, "y", "top", "bottom"),
        .block = json::to_whole(item["block"]).value_or(0),
        .block_align = item.flag("block_align"),
        .align_in_free_space = item.text("align_mode") == "space",
    };
}

RatingStyle read_rating_style(const Fields& item) {
    // Each badge's text and stars are drawn at these sizes, and the text made into a texture.
    constexpr double max_font_size = 48;
    constexpr double max_stars_scale = 4;
    const RatingStyle usual;
    return {
        .item_width = item.number("item_width").value_or(usual.item_width),
        .stars_min_x = item.number("stars_min_x").value_or(usual.stars_min_x),
        .stars_max_x = item.number("stars_max_x").value_or(usual.stars_max_x),
        .stars_scale = std::clamp(item.number("stars_scale").value_or(usual.stars_scale), 0.0,
                                  max_stars_scale),
        .text_min_x = item.number("text_min_x").value_or(usual.text_min_x),
        .text_offset = item.point("text_offset", usual.text_offset),
        .font_size =
            std::clamp(item.number("font_size").value_or(usual.font_size), 1.0, max_font_size),
        .font_color = item.color("font_color").value_or(usual.font_color),
    };
}

CustomParams read_custom_params(const Fields& params) {
    return {
        .x = params.number("x"),
        .y = params.number("y"),
        .x_scale = params.number("x_scale"),
        .y_scale = params.number("y_scale"),
        .rotation = params.number("rotation"),
        .alpha = params.number("alpha"),
        .visible = json::as_bool(params["visible"]),
        .color = params.color("color"),
    };
}

TemplateItem read_item(const Fields& fields, const Json& all_items) {
    using Type = TemplateItem::Type;
    TemplateItem item{
        .type = fields.choice<Type>("type", {"image", "rect", "rating", "control"}),
        .z = json::to_number(fields["z"]).value_or(1),
        .layer = fields.text("layer").value_or("main"),
        .layer_position = fields.point("layer"),
        .group = fields.text("group"),
        .group_position = fields.point("group"),
        .asset = fields.text("asset"),
        .w = fields.number("w"),
        .h = fields.number("h"),
        .color = fields.color("color").value_or(Color::white()),
        .rating = read_rating_style(fields),
        .object = fields.text("object").value_or(""),
        .object_id = fields.text("object_id").value_or(""),
        .placement = read_placement(fields),
        .fix_coords = fields.flag("fix_coords"),
        .custom_params = read_custom_params(Fields(fields["custom_params"])),
    };
    if (item.group && item.type != Type::control) {
        item.placement.mode = PlacementRules::Mode::fixed;
    }
    if (fields.flag("touch_id")) {
        item.touch_id =
            fields.choice<TemplateItem::Touch>("touch_id", {"block", "close", "action"});
    }
    if (fields.flag("blur")) {
        item.blur = fields.number("blur").value_or(default_blur);
    }
    if (item.asset) {
        // The pulse is asked for by the item that is named like the asset: usually this very one.
        const Fields namesake(json::member(all_items, *item.asset));
        item.pulses = json::as_number(namesake["animate"]) == 1;
    }
    return item;
}

BlockLayout read_blocks(const Fields& layout) {
    BlockLayout blocks{.type = layout.choice<BlockLayout::Type>("type", {"portrait", "landscape"})};
    const auto size = blocks.type == BlockLayout::Type::portrait ? "h" : "w";
    for (const Json& block : json::elements(layout["blocks"])) {
        blocks.sizes.push_back(Fields(block).number(size).value_or(0));
    }
    return blocks;
}

}  // namespace

bool has_honest_size(const Json& record) {
    const Json& layout = json::member(record, "layout");
    return json::member(layout, "items").size() <= max_items &&
           json::member(layout, "blocks").size() <= max_blocks;
}

std::optional<LayoutTemplate> read_layout_template(const Json& record) {
    const Json& layout = json::member(record, "layout");
    const Json items = keyed_entries(json::member(layout, "items")).value_or(Json());
    if (!layout.is_object() || !has_honest_size(record)) {
        return std::nullopt;
    }
    LayoutTemplate result{.blocks = read_blocks(Fields(layout))};
    for (const auto& [name, item] : json::members(items)) {
        result.items.push_back(read_item(Fields(item), items));
    }
    std::ranges::stable_sort(result.items, {}, &TemplateItem::z);
    return result;
}

}  // namespace fornelo
