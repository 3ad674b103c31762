/*
 * Saves a picture of a group as a temporary JPEG and plays a sliding puzzle with it. The game fits
 * the picture into a framed window with the level bar below, and choosing a level replaces the
 * tiles while window and picture stay. A round opens with a bounce of the window, whose end starts
 * the shuffle. The game owns the picture and removes its file when it is destroyed.
 */
#include "kitchen/puzzle/puzzle.h"

#include <fmt/format.h>

#include "engine/painter.h"
#include "kitchen/puzzle/frames.h"
#include "kitchen/puzzle/level_bar.h"
#include "kitchen/puzzle/tiles.h"

namespace fornelo::puzzle {
namespace {

constexpr double content_scale = 0.8;
constexpr Size largest_picture{220, 380};
constexpr FrameStyle window_frame{"window_corner_1.png", "window_edge_1.png", 40};
constexpr double entrance_scale = 0.1;
constexpr Millis bounce_step_time = 150;

/// Where a picture of this size is shown, around the window's middle.
Box fitted(Size picture) {
    // The larger ratio decides, so that both sides fit: 440 by 570 gives 2 and 1.5, and is shown
    // at 220 by 285. A smaller picture is enlarged in the same way.
    const double fit_factor =
        std::max(picture.width / largest_picture.width, picture.height / largest_picture.height);
    return Box::around({}, {picture.width / fit_factor, picture.height / fit_factor});
}

class Puzzle : public MiniGame {
public:
    Puzzle(Parent parent, const Frame& frame, Picture picture, Callback on_exit);

    void onBackButtonPressed() override { exit_game(); }

private:
    void on_destroy() override { engine().files.remove(picture_.file, Directory::temporary); }
    void createWindow();
    void restartGame(Grid grid);

    Sounds& sounds_;
    Picture picture_;
    // Reads picture_, so it has to be declared after it.
    Box area_ = fitted(picture_.texture->size());
    Group& content_ = add<Group>(Screen::centre);
    Group& window_ = content_.add<Group>();
    Handle<ImageButton> close_button_;
    Handle<Tiles> tiles_;
    TaskSlot bounce_;
};

Puzzle::Puzzle(Parent parent, const Frame& frame, Picture picture, Callback on_exit)
    : MiniGame(parent, frame.layout, std::move(on_exit)),
      sounds_(frame.sounds),
      picture_(std::move(picture)) {
    createWindow();
    content_.add<LevelBar>(Vec2{0, area_.bottom + window_frame.thickness}, area_.width(),
                           [this](Grid grid) { restartGame(grid); });
    content_.set_scale(content_scale);
    // The first bounce starts from this small scale and so makes the window grow in.
    window_.set_scale(entrance_scale);
    restartGame(levels.front());
}

void Puzzle::createWindow() {
    add_frame(window_, window_frame, area_.grown(window_frame.thickness));
    window_.add<Image>("window_main_1.png", area_.size());
    const Vec2 corner = area_.grown(window_frame.thickness / 2).point_at(anchors::top_right);
    close_button_ = add_close_button(window_, corner, [this] { exit_game(); });
}

void Puzzle::restartGame(Grid grid) {
    tiles_.remove();
    tiles_ = window_.add<Tiles>(sounds_, picture_, area_, grid);
    // The new tiles were added on top of the window's children, so the close button has to be
    // raised above them again.
    close_button_->to_front();
    bounce_ = window_.tween_steps(
        {{.time = bounce_step_time, .scale = 1.1},
         {.time = bounce_step_time, .scale = 0.97},
         {.time = bounce_step_time, .scale = 1, .on_complete = [this] { tiles_->shuffle(); }}});
}

}  // namespace

std::optional<Picture> takeSnapshot(Group& group, const Frame& frame) {
    Engine& engine = group.engine();
    const std::string file = fmt::format("{:.0f}.jpg", engine.timeline.now());
    if (const auto pixels = save_jpeg(group, frame.layout.visible, file, Directory::temporary)) {
        engine.textures.know(file, Directory::temporary, *pixels);
        if (auto texture = engine.textures.load(file, Directory::temporary)) {
            return Picture{file, std::move(texture)};
        }
    }
    // Reached when saving or loading failed. No Picture exists that would own the file, so it is
    // removed here.
    engine.files.remove(file, Directory::temporary);
    return std::nullopt;
}

MiniGame* startGame(Group& parent_group, const Frame& frame, std::optional<Picture> picture,
                    Callback on_exit) {
    if (picture) {
        return &parent_group.add<Puzzle>(frame, std::move(*picture), std::move(on_exit));
    }
    // Without a game nothing else would report the end, so the callback runs here, before the
    // caller receives the null.
    if (on_exit) {
        on_exit();
    }
    return nullptr;
}

}  // namespace fornelo::puzzle
