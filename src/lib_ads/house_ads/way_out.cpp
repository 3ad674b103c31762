#include "lib_ads/house_ads/way_out.h"

#include <algorithm>

#include "engine/display/shapes.h"
#include "engine/render/texture.h"
#include "lib_ads/house_ads/drawn_area.h"

namespace fornelo {

namespace {

bool is_opaque_in(const Image& close, const Group& view) {
    if (close.tint.a < 1) {
        return false;
    }
    for (const DisplayObject* object = &close; object; object = object->parent()) {
        if (!object->visible || object->alpha < 1) {
            return false;
        }
        if (object == &view) {
            return true;
        }
    }
    return false;
}

bool is_inside(const Box& box, const Box& room) {
    return box.left >= room.left && box.top >= room.top && box.right <= room.right &&
           box.bottom <= room.bottom;
}

bool is_on_top(const Image& close, const Group& view, const Box& box) {
    const std::vector<DisplayObject*> leaves = drawn_leaves(view);
    const auto above = std::ranges::find(leaves, &close);
    return above != leaves.end() &&
           std::none_of(std::next(above), leaves.end(), [&box](const DisplayObject* leaf) {
               return !leaf->content_bounds().overlap(box).empty();
           });
}

/// A button is seen when so much of its box stands out.
constexpr double least_seen_share = 0.25;

/// The opacity of an object as drawn inside the view.
double alpha_in(const DisplayObject& leaf, const Group& view) {
    double alpha = 1;
    for (const DisplayObject* object = &leaf; object && object != &view;
         object = object->parent()) {
        alpha *= object->alpha;
    }
    return alpha;
}

/// The colour that an object draws, seen from afar, with its opacity; none while it is coming.
std::optional<Color> colour_of(const DisplayObject& leaf,
                               const std::function<bool(const Image&)>& coming) {
    if (const auto* rect = dynamic_cast<const Rect*>(&leaf)) {
        return rect->fill;
    }
    const auto* image = dynamic_cast<const Image*>(&leaf);
    if (!image || !image->texture()) {
        return Color::clear();
    }
    if (coming(*image)) {
        return std::nullopt;
    }
    const auto& summary = image->texture()->summary();
    if (!summary) {
        return Color::clear();
    }
    const Color mean = summary->mean();
    const Color& tint = image->tint;
    return Color{mean.r * tint.r, mean.g * tint.g, mean.b * tint.b, mean.a * tint.a};
}

Color over(const Color& top, double opacity, const Color& below) {
    const double a = std::clamp(top.a * opacity, 0.0, 1.0);
    const auto mix = [a](double upper, double lower) { return upper * a + lower * (1 - a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

}  // namespace

bool is_usable_close(const Image& close, const Group& view, const Box& room) {
    const Box box = close.content_bounds();
    return box.width() >= least_close_size.width && box.height() >= least_close_size.height &&
           is_inside(box, room) && is_opaque_in(close, view) && is_on_top(close, view, box);
}

Sight sight_of(const Image& close, const Group& view,
               const std::function<bool(const Image&)>& coming) {
    const auto& texture = close.texture();
    if (!texture) {
        return Sight::unseen;
    }
    if (coming(close)) {
        return Sight::unknown;
    }
    if (!texture->summary()) {
        return Sight::unseen;
    }
    const Vec2 middle = close.content_bounds().centre();
    Color behind = Color::black();
    for (const DisplayObject* leaf : drawn_leaves(view)) {
        if (leaf == &close) {
            break;
        }
        if (!leaf->content_bounds().contains(middle)) {
            continue;
        }
        const auto colour = colour_of(*leaf, coming);
        if (!colour) {
            return Sight::unknown;
        }
        behind = over(*colour, alpha_in(*leaf, view), behind);
    }
    const double share = texture->summary()->share_standing_out(behind, close.tint);
    return share >= least_seen_share ? Sight::seen : Sight::unseen;
}

}  // namespace fornelo
