/*
 * Recognises the back key, routes keys to the topmost open overlay and works out how far a box
 * must move to clear the notice's strip. The overlay that received a press is remembered until the
 * next key, which decides where the release goes.
 */
#include "frame/overlays.h"

#include <utility>

#include "engine/screen.h"

namespace fornelo {

bool is_back_key(const KeyEvent& key, const DeviceInfo& device) {
    if (device.is_simulator()) {
        return key.keyName == "q";
    }
    return key.keyName == "back" && (device.is_android() || device.platform == Platform::win_phone);
}

bool is_back_key_down(const KeyEvent& key, const DeviceInfo& device) {
    return key.phase == KeyEvent::Phase::down && is_back_key(key, device);
}

Task Overlays::open(const Owner& owner, KeyListener listener) {
    Task overlay = overlays_.add(owner, {{}, std::move(listener)});
    opened.emit();
    return overlay;
}

void Overlays::deliver(const KeyEvent& key) {
    // Taking the pointer out means that a second "up" without a new "down" reaches nobody. The
    // shared pointer also keeps the entry alive while its listener runs, even if that closes the
    // overlay.
    std::shared_ptr<Entry> receiver = std::exchange(pressed_, {}).lock();
    if (key.phase == KeyEvent::Phase::down) {
        const auto open = overlays_.pass();
        receiver = open.empty() ? nullptr : open.back();
        pressed_ = receiver;
    }
    if (receiver && receiver->active() && receiver->listener) {
        receiver->listener(key);
    }
}

void Overlays::set_notice_strip(std::optional<Box> strip) {
    // Setting the same strip again emits nothing.
    if (strip != notice_strip_) {
        notice_strip_ = strip;
        notice_moved.emit();
    }
}

Vec2 Overlays::clear_of_notice(const Box& box) const {
    // Enough for a finger that aims at the button not to land on the strip.
    constexpr double gap = 4;
    if (!notice_strip_ || box.overlap(*notice_strip_).empty()) {
        return {};
    }
    // A strip in the upper half has the room below it.
    const Box& strip = *notice_strip_;
    const bool below = strip.centre().y <= Screen::centre.y;
    // A strip in the upper half that ends at 50 moves a box with its top at 10 by 50 + 4 - 10 =
    // 44, downwards.
    return {0, below ? strip.bottom + gap - box.top : strip.top - gap - box.bottom};
}

}  // namespace fornelo
