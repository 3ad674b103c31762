#pragma once

#include <deque>

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace fornelo {

/// The current and the lowest recent frame rate. Add one to any screen while you work on it.
class PerformanceOutput : public Group {
public:
    explicit PerformanceOutput(Parent parent);

private:
    void count_frame();

    Text& framerate_;
    Millis previous_frame_ = 0;
    std::deque<int> recent_rates_;
};

}  // namespace fornelo
