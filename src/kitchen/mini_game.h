#pragma once

#include "engine/display/group.h"

namespace fornelo {

/// A game over the table. It takes every touch, and when it ends it removes itself and then calls
/// the `on_exit` that it was started with, once.
class MiniGame : public Group {
public:
    using Group::Group;

    /// From its start until its teardown.
    bool active() const { return alive(); }

    virtual void onBackButtonPressed() = 0;
};

}  // namespace fornelo
