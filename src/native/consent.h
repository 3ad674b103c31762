#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/io/json.h"

namespace fornelo {

/// How the start of a consent provider ended.
struct ConsentResult {
    bool succeeded() const { return result == "success"; }

    std::string result;
    std::optional<std::string> info;            ///< Why no provider was started.
    std::optional<std::string> consent_status;  ///< The User Messaging Platform only.
    std::optional<bool> can_request_ads;        ///< The User Messaging Platform only.
    std::optional<bool> is_gdpr;                ///< SFBX only, added by the consent layer.
};

/// Called exactly once, in a later frame, unless its owner has ended.
using ConsentListener = std::function<void(const ConsentResult&)>;

/// What either consent extension posts while it works.
struct CmpEvent {
    static constexpr std::string_view name = "cmp_event";

    std::string action;  ///< "present_notice", ...
};

/// The extension around Google's User Messaging Platform.
class GoogleUmp {
public:
    virtual ~GoogleUmp() = default;

    virtual void set_debug_mode(bool debug) = 0;
    virtual void init(const Owner& owner, ConsentListener listener) = 0;

    /// "REQUIRED", "OBTAINED", "NOT_REQUIRED" or any other text.
    virtual std::string get_consent_status() = 0;
    virtual bool can_request_ads() = 0;

    /// Nothing where the extension lacks the operation.
    virtual std::optional<Json> get_stored_consent_preferences() = 0;
};

/// The extension around the SFBX consent SDK.
class Sfbx {
public:
    struct Options {
        std::string app_key;
        bool fullscreen = false;
    };

    virtual ~Sfbx() = default;

    virtual void set_debug_mode(bool debug) = 0;
    virtual void init(const Owner& owner, const Options& options, ConsentListener listener) = 0;
    virtual bool is_subject_to_gdpr() = 0;

    /// These give nothing where the extension lacks the operation.
    virtual std::optional<bool> consent_given() = 0;
    virtual std::optional<bool> all_consents_accepted() = 0;
    virtual std::optional<Json> get_firebase_consent() = 0;
};

}  // namespace fornelo
