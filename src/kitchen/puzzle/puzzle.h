#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/frame.h"
#include "kitchen/mini_game.h"

namespace fornelo::puzzle {

/// A JPEG in the temporary directory, and what was read back from it.
struct Picture {
    std::string file;
    std::shared_ptr<Texture> texture;
};

/// Saves what the screen shows of the group. Absent when it can't be written or read back.
std::optional<Picture> takeSnapshot(Group& group, const Frame& frame);

/// Starts the sliding puzzle at its easiest level, on top of the parent's children. The puzzle
/// deletes the picture's file when it ends. Without a picture it only calls `on_exit`, and gives
/// null.
MiniGame* startGame(Group& parent_group, const Frame& frame, std::optional<Picture> picture,
                    Callback on_exit);

}  // namespace fornelo::puzzle
