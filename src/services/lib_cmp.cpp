/*
 * Routes consent questions to one of two providers, chosen once in the constructor from the
 * settings and the extensions present. `init` first looks for an obstacle, then starts the chosen
 * provider, and both ways end in `finish`, which calls back and then dispatches the event. The
 * queries go straight to the provider's extension and fall back to fixed answers when neither
 * pointer is set.
 */
#include "services/lib_cmp.h"

namespace fornelo {
namespace {

constexpr std::string_view google_ump_name = "google_ump";
constexpr std::string_view sfbx_name = "sfbx";

}  // namespace

LibCmp::LibCmp(const Frame& frame) : frame_(frame) {
    // Returning here leaves both pointers null, which is what the rest of the class takes as "no
    // provider".
    if (!settings_.show_cmp || !settings_.nativeBuild) {
        return;
    }
    // Name and extension must both match. A provider that is named but absent does not fall back
    // to the other one.
    if (settings_.cmp_provider == google_ump_name && frame.extensions.google_ump) {
        google_ump_ = frame.extensions.google_ump;
        google_ump_->set_debug_mode(settings_.debug);
    } else if (settings_.cmp_provider == sfbx_name && frame.extensions.sfbx) {
        sfbx_ = frame.extensions.sfbx;
        sfbx_->set_debug_mode(settings_.debug);
    }
}

void LibCmp::init(ConsentListener callback) {
    // After this check exactly one provider pointer is set, so the start functions can use theirs
    // without testing it.
    if (const auto obstacle = obstacle_to_start()) {
        log_("{}", *obstacle);
        finish(callback, {.result = "failed", .info = obstacle});
        return;
    }
    if (sfbx_) {
        start_sfbx(std::move(callback));
    } else {
        start_google_ump(std::move(callback));
    }
    if (settings_.debug) {
        dump_extension_events();
    }
}

bool LibCmp::can_display_ads() const {
    if (!settings_.lib_ads_wait_consent) {
        log_("consent not required");
        return default_can_display_ads;
    }
    if (!check_extension()) {
        return default_can_display_ads;
    }
    // Google's extension answers the whole question itself. For the other provider it is put
    // together below from GDPR and consent.
    if (google_ump_) {
        return google_ump_->can_request_ads();
    }
    // Consent counts only where GDPR applies; elsewhere the default decides.
    if (is_subject_to_gdpr()) {
        return is_consent_given();
    }
    log_("not subject to gdpr");
    return default_can_display_ads;
}

bool LibCmp::is_subject_to_gdpr() const {
    if (!check_extension()) {
        return false;
    }
    // A Google status of "OBTAINED" means that consent was needed and has been settled, so it
    // counts as subject to GDPR along with "REQUIRED".
    return sfbx_ ? sfbx_->is_subject_to_gdpr() : has_status("REQUIRED", "OBTAINED");
}

bool LibCmp::is_consent_given() const {
    if (!check_extension()) {
        return false;
    }
    // An sfbx answer that is still open counts as no. On the Google side "NOT_REQUIRED" passes as
    // given, so such a user is not subject to GDPR and yet has consent.
    return sfbx_ ? sfbx_->consent_given().value_or(false) : has_status("OBTAINED", "NOT_REQUIRED");
}

bool LibCmp::is_consent_accepted() const {
    // The User Messaging Platform does not tell single purposes apart.
    return sfbx_ ? sfbx_->all_consents_accepted().value_or(false) : is_consent_given();
}

// The first obstacle found is the one reported, so settings come before the missing plugin: a bad
// provider name also leaves both pointers null, but gets its own message.
std::optional<std::string> LibCmp::obstacle_to_start() const {
    const std::string& provider = settings_.cmp_provider;
    if (!settings_.show_cmp) {
        return "CMP disabled";
    }
    // Forced rewarded ads still need consent, even with the other ads turned off.
    if (!settings_.showAds && !settings_.force_show_rewarded) {
        return "Ads disabled";
    }
    if (provider != google_ump_name && provider != sfbx_name) {
        return "CMP disabled (bad provider)";
    }
    if (provider == sfbx_name && settings_.cmp_sfbx_appkey.value_or("").empty()) {
        return "missing mivora_settings.cmp_sfbx_appkey";
    }
    if (!google_ump_ && !sfbx_) {
        return "CMP plugin not available";
    }
    return std::nullopt;
}

void LibCmp::start_google_ump(ConsentListener callback) {
    google_ump_->init(*this, [this, callback = std::move(callback)](const ConsentResult& result) {
        log_("google_ump init result: {}", result.result);
        log_("  consent_status: {}", result.consent_status.value_or(""));
        log_("  can_request_ads: {}", result.can_request_ads.value_or(false));
        if (settings_.debug) {
            if (const auto preferences = google_ump_->get_stored_consent_preferences()) {
                log_.print_r(*preferences, "stored consent preferences:");
            }
        }
        finish(callback, result);
    });
}

void LibCmp::start_sfbx(ConsentListener callback) {
    // The dereference relies on `obstacle_to_start`, which turns away an sfbx start whose key is
    // unset or empty.
    const Sfbx::Options options{.app_key = *settings_.cmp_sfbx_appkey, .fullscreen = false};
    sfbx_->init(*this, options, [this, callback = std::move(callback)](ConsentResult result) {
        // `is_gdpr` is filled in only after a success; a failed result goes on as it came.
        if (result.succeeded()) {
            result.is_gdpr = is_subject_to_gdpr();
        }
        finish(callback, result);
    });
}

void LibCmp::finish(const ConsentListener& callback, const ConsentResult& result) {
    // Taken before the callback runs, and no member is read after it, so the dispatch does not
    // depend on this object surviving the callback.
    EventBus& events = frame_.runtime.events;
    if (callback) {
        callback(result);
    }
    events.dispatch(LibCmpEvent{});
}

void LibCmp::dump_extension_events() {
    cmp_listener_ = frame_.runtime.events.listen<CmpEvent>(*this, [this](const CmpEvent& event) {
        log_.print_r({{"name", event.name}, {"action", event.action}}, "cmp_event:");
        // The Firebase consent is read again each time a notice is presented, and logged only if
        // there is one.
        if (sfbx_ && event.action == "present_notice") {
            if (const auto consent = sfbx_->get_firebase_consent()) {
                log_.print_r(*consent, "firebase consent:");
            }
        }
    });
}

bool LibCmp::check_extension() const {
    const bool loaded = google_ump_ || sfbx_;
    if (!loaded) {
        log_("WARNING: CMP plugin not available");
    }
    return loaded;
}

// Uses the Google pointer unchecked. Callers must have passed `check_extension` and found `sfbx_`
// null.
bool LibCmp::has_status(std::string_view one, std::string_view other) const {
    const std::string status = google_ump_->get_consent_status();
    return status == one || status == other;
}

// Fields without a value are left out of the table instead of appearing as null.
Json to_table(const ConsentResult& result) {
    return json::without_nulls({{"result", result.result},
                                {"info", json::or_null(result.info)},
                                {"consent_status", json::or_null(result.consent_status)},
                                {"can_request_ads", json::or_null(result.can_request_ads)},
                                {"is_gdpr", json::or_null(result.is_gdpr)}});
}

}  // namespace fornelo
