/*
 * Wraps the Firebase extension so that callers need not know whether it is there. The constructor
 * takes the bridge only in a native build that has the extension, and each request tests it before
 * use. Remote config calls go to the bridge directly, while the two installation queries share
 * `ask`. The debug mail chains several steps: query the id, confirm in an alert, then compose.
 */
#include "services/lib_firebase.h"

#include "native/mail.h"

namespace fornelo {
namespace {

// Serves as alert title, mail subject and first line of the body.
constexpr auto mail_subject = "Firebase installation data";

/// The bridge always gets a listener, whether or not the caller wants the answer.
Firebase::Listener or_ignore(Firebase::Listener callback) {
    return callback ? std::move(callback) : [](const std::string&) {};
}

}  // namespace

LibFirebase::LibFirebase(const Frame& frame) : frame_(frame) {
    if (frame.mivora_settings.nativeBuild && frame.extensions.firebase) {
        bridge_ = frame.extensions.firebase;
        bridge_->SetDebugMode(frame.mivora_settings.debug);
    }
    log_("init");
}

void LibFirebase::init_remote_config(const Json& options) {
    log_("init_remote_config");
    if (check_bridge()) {
        bridge_->init_remote_config(options);
    }
}

void LibFirebase::set_remote_config_defaults(const Json& defaults) {
    log_("set_remote_config_defaults");
    if (check_bridge()) {
        bridge_->set_remote_config_defaults(defaults);
    }
}

void LibFirebase::fetch_remote_config(Listener callback) {
    log_("fetch_remote_config");
    if (check_bridge()) {
        // The callback is moved away in this branch only, so the other one can still call it.
        bridge_->fetch_remote_config(*this, or_ignore(std::move(callback)));
    } else if (callback) {
        callback("failed");
    }
}

void LibFirebase::get_firebase_installation_id(Listener callback) {
    log_("get_firebase_installation_id");
    ask(&Firebase::get_firebase_installation_id, std::move(callback));
}

void LibFirebase::get_firebase_installation_auth_token(Listener callback) {
    log_("get_firebase_installation_auth_token");
    ask(&Firebase::get_firebase_installation_auth_token, std::move(callback));
}

void LibFirebase::send_installation_data_to_email(const std::optional<std::string>& address) {
    if (!frame_.mivora_settings.debug) {
        return;
    }
    log_("send_installation_data_to_email");
    // The alert appears only once the id arrives. If the query gets no answer, the user sees
    // nothing.
    get_firebase_installation_id([this, address](const std::string& id) {
        log_.print_r({{"installation_id", id}}, "firebase_installation_data:");
        // Address and id are captured by value, because the alert closes after this listener has
        // returned.
        const auto on_close = [this, address, id](int button) {
            // Button 1 is "Cancel" and 2 is "SEND"; lower values count as a refusal too.
            if (button > 1) {
                compose_mail(address, id);
            }
        };
        frame_.runtime.alerts.show(
            *this, {.title = mail_subject,
                    .message = "Do you want to send Firebase installation data to email?",
                    .buttons = {"Cancel", "SEND"},
                    .on_close = on_close});
    });
}

bool LibFirebase::check_bridge() const {
    if (!bridge_) {
        log_("firebase not initialised");
    }
    return bridge_ != nullptr;
}

// `query` points to the bridge function to call, whose false return means that the extension lacks
// it. Both failures are only logged, and the caller's callback is not run here.
void LibFirebase::ask(InstallationQuery query, Listener callback) {
    if (!bridge_ || !(bridge_->*query)(*this, or_ignore(std::move(callback)))) {
        log_("firebase not initialised or function does not exist");
    }
}

void LibFirebase::compose_mail(const std::optional<std::string>& address, const std::string& id) {
    log_("Send data to email");
    const DeviceInfo& device = frame_.device();
    const std::string body = fmt::format(
        "{}:\ninstallation_id: {}\nBUNDLE: {}\nDEVICE: {}\nSYSTEM: {} {}", mail_subject, id,
        device.bundle_id, device.model, device.platform_name, device.platform_version);
    // Without a mail extension the text is dropped.
    if (Mail* mail = frame_.extensions.mail) {
        mail->compose({.to = address, .subject = mail_subject, .body = body});
    }
}

}  // namespace fornelo
