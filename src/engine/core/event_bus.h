#pragma once

#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/core/signal.h"

namespace fornelo {

/// The app-wide events. An event is a struct with a `name`, and listeners choose by its type.
/// Delivery is synchronous, oldest listener first.
class EventBus {
public:
    explicit EventBus(Errors& errors) : errors_(errors) {}

    template <class Event>
    Task listen(const Owner& owner, std::function<void(const Event&)> listener) {
        return add(typeid(Event), owner, [listener = std::move(listener)](const void* event) {
            listener(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    void dispatch(const Event& event) {
        deliver(typeid(Event), event.name, &event);
    }

    std::size_t listener_count() const;

    /// Told the name of every event, before its listeners hear it.
    Signal<std::string_view> dispatched;

private:
    using Channel = Signal<const void*>;

    Task add(std::type_index type, const Owner& owner, Channel::Listener listener);
    void deliver(std::type_index type, std::string_view name, const void* event);

    Errors& errors_;
    std::unordered_map<std::type_index, Channel> channels_;
};

}  // namespace fornelo
