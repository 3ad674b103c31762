/*
 * Cuts 18 frames from a sheet and plays them in a sprite inside a new ManagedObject. The parent
 * holds that object, and the caller gets a reference through which to destroy it.
 */
#include "toolkit/lib_loading.h"

#include "engine/display/image.h"
#include "engine/engine.h"

namespace fornelo {
namespace {

constexpr int frame_count = 18;
constexpr int dots_columns = 2;
constexpr Size dots_frame_size{100, 100};
constexpr Vec2 dots_first_frame{2, 2};
constexpr double dots_pitch = 104;
// Over 18 frames this makes 40 ms for each.
constexpr Millis dots_cycle = 720;

std::shared_ptr<const ImageSheet> dots_sheet(Textures& textures) {
    ImageSheet sheet{.file = "cross_v3/loading.png"};
    sheet.texture = textures.bundled(sheet.file);
    for (int i = 0; i < frame_count; ++i) {
        // Frame 5 falls in column 1 of row 2 and lies at 2 + 104 = 106 across and 2 + 208 = 210
        // down.
        const Vec2 cell{double(i % dots_columns), double(i / dots_columns)};
        sheet.frames.push_back(Box::at(dots_first_frame + cell * dots_pitch, dots_frame_size));
    }
    return std::make_shared<const ImageSheet>(std::move(sheet));
}

}  // namespace

ManagedObject& new_loading_dots(Group& parent, const Frame& frame) {
    frame.logger("LIB_LOADING")("new_loading_dots");
    auto& dots = parent.add<ManagedObject>(frame);
    // Registered by name, so destroy_item("sprite") can remove it alone.
    dots.items["sprite"] = dots.add<Sprite>(dots_sheet(parent.engine().textures), dots_cycle);
    return dots;
}

}  // namespace fornelo
