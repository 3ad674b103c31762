/*
 * Starts the optional services as the settings allow and logs what comes of them. Modules are made
 * on first use and then kept, so repeated calls share one instance. The slow steps end in
 * callbacks that hold `this`, so the object has to outlive them.
 */
#include "app/services.h"

namespace fornelo {

void Services::load_remote_config() {
    if (!settings_.disable_remote_config) {
        loaded(remote_config_, writable_settings_).get_config();
    }
}

void Services::init_cmp() {
    if (!settings_.nativeBuild) {
        return;
    }
    log_("init_cmp()");
    lib_cmp().init([this](const ConsentResult& result) {
        log_("init_cmp.callback()");
        log_.print_r(to_table(result), "init_cmp complete:");
        // Singular starts from this callback, after the consent step has finished; a build that
        // left init_cmp early does not get here.
        init_singular();
    });
}

void Services::load_firebase_remote_config() {
    const auto finish = [this] { log_("DEBUG: FIREBASE REMOTE CONFIG CALLBACK"); };
    if (!settings_.firebase_remote_config) {
        log_("DEBUG: load_firebase_remote_config: disabled");
        finish();
        return;
    }
    LibFirebase& firebase = lib_firebase();
    firebase.init_remote_config();
    if (settings_.debug) {
        firebase.get_firebase_installation_id();
        firebase.get_firebase_installation_auth_token();
    }
    firebase.set_remote_config_defaults(Json::object());
    firebase.fetch_remote_config([this, finish](const std::string& result) {
        log_("DEBUG: load_firebase_remote_config: fetch remote config: {}", result);
        finish();
    });
}

void Services::load_gdpr_notice(Engine& engine, const Toolkit& toolkit) {
    // The notice is made at most once: on later visits to the menu the optional is already filled.
    if (!settings_.hide_gdpr_notice && !lib_gdpr_notice_) {
        lib_gdpr_notice_.emplace(engine, toolkit);
    }
}

void Services::init_notifications() {
    if (settings_.push_notifications) {
        // The module is made once, but `init` runs again on each visit to the menu.
        loaded(lib_notification_, notifications_init_blocked_).init({});
    }
}

void Services::init_singular() {
    log_("init_singular()");
    if (settings_.singular_enabled) {
        lib_singular().init({.limit_data_sharing = true});
    } else {
        log_("singular is disabled");
    }
}

}  // namespace fornelo
