#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/core/system_events.h"
#include "engine/core/task_list.h"
#include "engine/ports/device.h"

namespace fornelo {

/// "back" on Android and Windows phones, "q" in the simulator; either phase.
bool is_back_key(const KeyEvent& key, const DeviceInfo& device);

/// The back key going down.
bool is_back_key_down(const KeyEvent& key, const DeviceInfo& device);

/// The full-screen views that lie over the scene and take the keys from it.
class Overlays {
public:
    using KeyListener = std::function<void(const KeyEvent&)>;

    /// Puts an overlay on top, until its owner ends or the task is cancelled. Without a listener
    /// it only keeps the keys from what lies below.
    Task open(const Owner& owner, KeyListener listener = {});

    /// Whether any overlay is open.
    bool KEY_EVENT_BLOCKED() const { return overlays_.count() > 0; }

    /// Hands a key to the topmost overlay. "Up" goes only to the overlay that got "down", so one
    /// press never closes two.
    void deliver(const KeyEvent& key);

    /// An overlay has just been put on top; the touch under way must not act beneath it.
    Signal<> opened;

    /// The privacy notice's strip, in content units, while it shows over every overlay; none
    /// when it has gone. Tells `notice_moved`.
    void set_notice_strip(std::optional<Box> strip);

    /// How far a box must move, up or down, to lie clear of the notice's strip: nothing when it
    /// does or no notice shows. A close button moves so, as it does for a notch.
    Vec2 clear_of_notice(const Box& box) const;

    /// The notice's strip has come, gone or moved: a close button may have to move.
    Signal<> notice_moved;

private:
    struct Entry : TaskState {
        KeyListener listener;
    };

    TaskList<Entry> overlays_;
    std::weak_ptr<Entry> pressed_;
    std::optional<Box> notice_strip_;
};

}  // namespace fornelo
