#pragma once

#include "services/lib_firebase.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// A button of the debug panel. One without a name is a break: it begins a new row.
struct DebugEntry {
    std::string name;
    std::string label;
    Callback callback;
    bool closes_drawer = false;
};

std::vector<DebugEntry> debug_entries(const Toolkit& toolkit, Group& stage,
                                      std::function<LibFirebase&()> lib_firebase);

}  // namespace fornelo
