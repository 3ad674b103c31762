#pragma once

#include "frame/analytics.h"
#include "frame/error_handler.h"
#include "frame/rate_rule.h"
#include "frame/table_files.h"

namespace fornelo {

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
};

}  // namespace fornelo
