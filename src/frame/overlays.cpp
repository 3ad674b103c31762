#include "frame/overlays.h"

#include <utility>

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

}  // namespace fornelo
