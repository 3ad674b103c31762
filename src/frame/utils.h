#pragma once

#include <cstdint>
#include <functional>

#include "frame/analytics.h"
#include "frame/error_handler.h"
#include "frame/rate_rule.h"
#include "frame/table_files.h"

namespace fornelo {

enum class TimeUnit { milliseconds, seconds, minutes };

/// The helpers that every module shares. Those of the screen are in Layout, the sound suffix is in
/// Sounds, `print_r` in Logger and saving the session in Session.
struct Utils {
    Utils(Runtime& runtime, const Settings& settings, Session& session, Firebase* firebase)
        : tables(runtime.files),
          analytics(runtime, settings, firebase),
          errors(runtime, settings, analytics),
          rate(runtime, settings, session) {}

    TableFiles tables;
    Analytics analytics;
    ErrorHandler errors;
    RateRule rate;

    /// The active-time counter's total in whole units. Empty while no counter is loaded.
    std::function<std::int64_t(TimeUnit)> get_active_time;
};

}  // namespace fornelo
