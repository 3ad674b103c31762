#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo::game_slicer {

/// A bar that fills as the score nears the win.
class ScoreMeter : public Group {
public:
    ScoreMeter(Parent parent, Vec2 position);

    /// `flash` turns the meter red while the bar moves.
    void show(int score, bool flash);

private:
    Image& background_;
    Image& bar_;
    TaskSlot growing_;
};

/// A row of ticks, lit up to the level. It soon fades and removes itself.
class LevelIndicator : public Group {
public:
    LevelIndicator(Parent parent, Vec2 position, int level);
};

}  // namespace fornelo::game_slicer
