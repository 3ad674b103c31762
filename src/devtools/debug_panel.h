#pragma once

#include "devtools/debug_entries.h"
#include "toolkit/lib_object.h"

namespace fornelo {

/// A drawer of buttons at the right edge of a debug build. Tap or drag its handle.
class DebugPanel : public ManagedObject {
public:
    DebugPanel(Parent parent, const Frame& frame, const std::vector<DebugEntry>& entries);

    void show(bool shown, bool instant = false);

private:
    void add_handle(Group& layer);
    void add_menu(const std::vector<DebugEntry>& entries);
    void drag(DisplayObject& handle, const TouchEvent& touch);

    const Size size_;
    const double closed_x_;
    const double open_x_;
    double grip_offset_ = 0;
    bool shown_ = false;
};

}  // namespace fornelo
