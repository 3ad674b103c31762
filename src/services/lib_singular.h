#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "services/simulator_singular.h"

namespace fornelo {

/// Install attribution: reports the first open, displayed ads and chosen analytics events.
class LibSingular : public Owner {
public:
    struct Options {
        std::optional<bool> limit_data_sharing;
    };

    explicit LibSingular(const Frame& frame);

    /// Starts the SDK and the listeners, once. Does nothing without the SDK or its credentials.
    void init(const Options& options);

    /// Starts or stops listening to displayed ads and analytics events.
    void start(bool listen);

    /// `params` is an object, or null for none. True when the event went to the SDK.
    bool log_event(const std::string& name, const Json& params = {});

    /// Hands over a record of "ironsource" or "admob"; true when it was taken. Needs no `init`.
    bool log_impression(std::string_view provider, const Json& impression);

    bool initialized() const { return initialized_; }

    /// The record of "singular.json"; null until `init` has loaded it.
    const Json& singular_data() const { return singular_data_; }

    bool log_first_open_event = true;

private:
    bool check_extension() const;
    void load_record();
    void save_record();
    void on_ad_displayed(std::string_view provider, std::string_view ad_type);
    void count_displayed_ad();
    void forward(const AnalyticsEvent& event);

    const Frame& frame_;
    const Settings& settings_ = frame_.mivora_settings;
    Logger log_ = frame_.logger("LIB_SINGULAR");
    SimulatorSingular substitute_{frame_.runtime.device};
    Singular* singular_ = nullptr;
    bool initialized_ = false;
    Json singular_data_;
    TaskSlot interstitial_listener_;
    TaskSlot video_listener_;
    TaskSlot analytics_listener_;
};

}  // namespace fornelo
