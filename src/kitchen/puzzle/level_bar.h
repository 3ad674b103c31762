#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kitchen/puzzle/board.h"
#include "toolkit/image_button.h"

namespace fornelo::puzzle {

inline constexpr std::array<Grid, 3> levels{{{2, 3}, {3, 4}, {4, 5}}};

/// A button for each of the `levels`, hanging from its position. The first starts selected.
class LevelBar : public Group {
public:
    LevelBar(Parent parent, Vec2 position, double width, std::function<void(Grid)> on_choice);

private:
    struct Faces {
        ImageButton& normal;
        ImageButton& selected;
    };

    ImageButton& add_face(std::size_t level, int face);
    void selectLevelButton(std::size_t level);

    std::function<void(Grid)> on_choice_;
    std::vector<Faces> buttons_;
};

}  // namespace fornelo::puzzle
