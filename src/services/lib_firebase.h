#pragma once

#include <optional>
#include <string>

#include "frame/frame.h"
#include "native/firebase.h"

namespace fornelo {

/// Firebase's remote config and installation data, with neutral answers where there is no bridge.
class LibFirebase : public Owner {
public:
    using Listener = Firebase::Listener;

    explicit LibFirebase(const Frame& frame);

    /// `options` is an object, or null for none.
    void init_remote_config(const Json& options = {});
    void set_remote_config_defaults(const Json& defaults);

    /// Without the bridge it answers "failed" at once.
    void fetch_remote_config(Listener callback = {});

    /// Without the bridge, or its function, these never answer.
    void get_firebase_installation_id(Listener callback = {});
    void get_firebase_installation_auth_token(Listener callback = {});

    /// In a debug build, offers to mail the installation id and the device's description.
    void send_installation_data_to_email(const std::optional<std::string>& address);

private:
    using InstallationQuery = bool (Firebase::*)(const Owner&, Listener);

    bool check_bridge() const;
    void ask(InstallationQuery query, Listener callback);
    void compose_mail(const std::optional<std::string>& address, const std::string& id);

    const Frame& frame_;
    Logger log_ = frame_.logger("LIB_FIREBASE");
    Firebase* bridge_ = nullptr;
};

}  // namespace fornelo
