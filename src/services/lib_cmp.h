#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "native/consent.h"

namespace fornelo {

/// The consent layer's `init` has finished, whatever its outcome.
struct LibCmpEvent {
    static constexpr std::string_view name = "lib_cmp_event";

    std::string_view phase = "init";
};

/// The one door to the user's consent for advertising, over either consent provider. The queries
/// keep nothing: they ask the provider each time, before `init` too.
class LibCmp : public Owner {
public:
    explicit LibCmp(const Frame& frame);

    /// Starts the provider, then calls back and dispatches LibCmpEvent. Where no provider can be
    /// started, both happen at once.
    void init(ConsentListener callback = {});

    /// Whether ads may be requested now.
    bool can_display_ads() const;

    /// These are false without the provider's extension.
    bool is_subject_to_gdpr() const;
    bool is_consent_given() const;
    bool is_consent_accepted() const;

    /// The answer of `can_display_ads` when consent is not asked for, or no provider can tell.
    bool default_can_display_ads = true;

private:
    std::optional<std::string> obstacle_to_start() const;
    void start_google_ump(ConsentListener callback);
    void start_sfbx(ConsentListener callback);
    void finish(const ConsentListener& callback, const ConsentResult& result);
    void dump_extension_events();
    bool check_extension() const;
    bool has_status(std::string_view one, std::string_view other) const;

    const Frame& frame_;
    const Settings& settings_ = frame_.mivora_settings;
    Logger log_ = frame_.logger("LIB_CMP");

    // At most one is set.
    GoogleUmp* google_ump_ = nullptr;
    Sfbx* sfbx_ = nullptr;

    TaskSlot cmp_listener_;
};

/// The fields that the result has, for the debug log.
Json to_table(const ConsentResult& result);

}  // namespace fornelo
