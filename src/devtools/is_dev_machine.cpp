/*
 * Flags the settings as a development machine's, sets the time between ads to 5, and logs what it
 * does as warnings.
 */
#include "devtools/is_dev_machine.h"

namespace fornelo {

void is_dev_machine(const Frame& frame, Settings& settings, const Owner& app) {
    constexpr double time_between_ads = 5;
    const std::string rule(66, '-');
    const auto warn = [log = frame.logger("")](const std::string& text) {
        log.plain("WARNING: {}", text);
    };

    settings.is_development_machine = true;
    warn(rule);
    warn("running on development machine in developer speciffic mode");
    warn(rule);

    warn("LOAD SETTINGS:");
    settings.time_between_ads = time_between_ads;
    warn(fmt::format("time_between_ads = {}", time_between_ads));
    warn(rule);
    // The timer gets its own copy of `warn`, logger included, as this function has returned by
    // then.
    frame.runtime.timers.after(app, 1000, [warn] { warn("delayed settings:"); });
}

}  // namespace fornelo
