#pragma once

#include "native/consent.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// A user of whom no consent is required. Set the fields to script another.
class GoogleUmpStandIn : public GoogleUmp, public StandIn {
public:
    GoogleUmpStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "google_ump") {}

    void set_debug_mode(bool debug) override;
    void init(const Owner& owner, ConsentListener listener) override;
    std::string get_consent_status() override { return consent_status; }
    bool can_request_ads() override { return ads_allowed; }
    std::optional<Json> get_stored_consent_preferences() override { return stored_preferences; }

    std::string init_result = "success";
    Millis init_time = 0;  ///< How long the user looks at the form.
    std::string consent_status = "NOT_REQUIRED";
    bool ads_allowed = true;

    /// Without a value, the extension lacks the operation.
    std::optional<Json> stored_preferences = std::make_optional(Json::object());
};

/// A user outside the scope of the GDPR. Set the fields to script another.
class SfbxStandIn : public Sfbx, public StandIn {
public:
    SfbxStandIn(Runtime& runtime, NativeCalls& calls) : StandIn(runtime, calls, "sfbx") {}

    void set_debug_mode(bool debug) override;
    void init(const Owner& owner, const Options& options, ConsentListener listener) override;
    bool is_subject_to_gdpr() override { return subject_to_gdpr; }
    std::optional<bool> consent_given() override { return given; }
    std::optional<bool> all_consents_accepted() override { return all_accepted; }
    std::optional<Json> get_firebase_consent() override { return firebase_consent; }

    std::string init_result = "success";
    Millis init_time = 0;  ///< How long the user looks at the form.
    bool subject_to_gdpr = false;

    /// Without a value, the extension lacks the operation.
    std::optional<bool> given = true;
    std::optional<bool> all_accepted = true;
    std::optional<Json> firebase_consent = std::make_optional(Json::object());
};

}  // namespace fornelo
