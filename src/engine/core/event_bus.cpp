/*
 * Keeps one signal per event type, so an event reaches only the listeners of exactly its own type.
 * Each listener runs in a guard of its own, and one that throws does not silence the rest.
 */
#include "engine/core/event_bus.h"

namespace fornelo {

std::size_t EventBus::listener_count() const {
    std::size_t count = 0;
    for (const auto& [type, channel] : channels_) {
        count += channel.count();
    }
    return count;
}

Task EventBus::add(std::type_index type, const Owner& owner, Channel::Listener listener) {
    return channels_[type].listen(owner, [this, listener = std::move(listener)](const void* event) {
        errors_.guard("event listener", [&] { listener(event); });
    });
}

void EventBus::deliver(std::type_index type, std::string_view name, const void* event) {
    dispatched.emit(name);
    // For a type without listeners this makes an empty channel, and the emit does nothing.
    channels_[type].emit(event);
}

}  // namespace fornelo
