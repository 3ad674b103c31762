#include "kitchen/game/kitchen.h"

namespace fornelo {
namespace {

// How far things move up into the place of a banner that is never shown.
constexpr double navigator_rise = 50;
constexpr double items_menu_rise = 15;

constexpr double pizza_rise = 30;

bool has_banner(const Settings& settings) {
    return !settings.showAds.is_false() && !settings.banners_disabled;
}

}  // namespace

Kitchen::Kitchen(Group& scene_view, const Frame& app_frame)
    : frame(app_frame),
      safe_offset(layout.get_safe_offset(Orientation::portrait)),
      navigator_offset(safe_offset - (has_banner(frame.mivora_settings) ? 0 : navigator_rise)),
      items_menu_offset(safe_offset - (has_banner(frame.mivora_settings) ? 0 : items_menu_rise)),
      pizza_y_offset(layout.visible.top - pizza_rise),
      view(scene_view) {}

Vec2 Kitchen::on_table(Vec2 design) const {
    return {design.x, layout.calcYBottom(design.y + pizza_y_offset)};
}

}  // namespace fornelo
