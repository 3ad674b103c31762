/*
 * Applies the immersive mode once at construction and again on each SetAndroidSystemUiVisibility
 * event. A resume and a closed alert dispatch that event instead of calling apply directly.
 */
#include "frame/lib_system_ui.h"

namespace fornelo {

LibSystemUi::LibSystemUi(const Frame& frame)
    : device_(frame.runtime.device), log_(frame.logger("LIB_SYSTEM_UI")) {
    const int min_api = frame.mivora_settings.lib_system_ui_min_api;
    if (!device_.info().is_android() || device_.info().api_level < min_api) {
        log_("not Android API {} or later", min_api);
        // No listener is registered yet, so the event has no effect through this object.
        return;
    }

    EventBus& events = frame.runtime.events;
    events.listen<SetAndroidSystemUiVisibility>(*this, [this](const auto&) { apply(); });
    // The capture refers to the runtime's bus itself, so it stays valid after the constructor
    // returns.
    events.listen<SystemEvent>(*this, [&events](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationResume) {
            events.dispatch(SetAndroidSystemUiVisibility{});
        }
    });
    frame.runtime.alerts.closed.listen(
        *this, [&events] { events.dispatch(SetAndroidSystemUiVisibility{}); });
    apply();
}

void LibSystemUi::apply() {
    constexpr std::string_view mode = "immersiveSticky";
    log_("setAndroidSystemUiVisibility: {} (API {})", mode, device_.info().api_level);
    device_.set_system_ui_visibility(mode);
}

}  // namespace fornelo
