/*
 * Maps the adapter's operations to InMobi's plugin calls, naming the pid in loads, shows and
 * readiness checks alike. Consent and age data go out once, with init.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork inmobi_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "inmobi",
        .event = "InMobiEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid}}},
                {show_interstitial, {"show_interstitial", {pid}}},
                {load_rewarded_video, {"load_video", {pid}}},
                {show_rewarded_video, {"show_video", {pid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {pid}}},
                {load_banner, {"load_banner", {pid}}},
                {hide_banner, {}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
                banner_words(),
            },
    };
}

class InMobi : public PluginAdapter {
public:
    explicit InMobi(const AdapterContext& context) : PluginAdapter(context, inmobi_network()) {}

private:
    void start(const InitParams&) override {
        // A constant, so each init declares the user as age restricted, whatever the consent
        // values say.
        constexpr bool age_restricted = true;
        // The request flag is sent as a number, 1 or 0, while the consent value beside it is
        // passed as it stands.
        const int gdpr = utils.gdpr_request ? 1 : 0;
        record("init");
        log()("gdpr: {}", gdpr);
        log()("age restricted: {}", age_restricted);
        // The arguments go by position: account id, consent, GDPR flag, age restriction. The
        // account id comes from the configuration, so the pid in the init parameters is not used.
        plugin().call("init",
                      {configured("inmobi_account_id"), utils.gdpr_consent, gdpr, age_restricted});
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_inmobi(const AdapterContext& context) {
    return std::make_unique<InMobi>(context);
}

}  // namespace fornelo
