#pragma once

#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace fornelo {

/// Turns the display tree into the draw list of a frame, for a host to hand to its renderer.
class Painter {
public:
    explicit Painter(Engine& engine) : engine_(engine) {}

    /// The map from content units to an output of any size: the screen, scaled to fit and centred.
    Transform content_to_pixels(PixelSize output) const;

    /// Builds the frame; false when it looks just like the one built before.
    bool build(PixelSize output);
    const DrawList& list() const { return list_; }

private:
    Engine& engine_;
    DrawList list_;
    DrawList previous_;
    std::uint64_t texture_revision_ = 0;
};

/// The pixels of an object over black, as they would lie in this area of the screen.
std::optional<Bitmap> capture(DisplayObject& object, const Box& area);

/// Saves the part of an object that lies in this area of the screen. The picture's size; absent
/// when that fails.
[[nodiscard]] std::optional<PixelSize> save_jpeg(DisplayObject& object, const Box& area,
                                                 const std::string& name, Directory directory);

}  // namespace fornelo
