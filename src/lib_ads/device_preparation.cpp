/*
 * Sets the audio mix mode, provides a stored advertising id and starts the ad-quality SDK. Each
 * function takes its settings or session from the frame of the given `Mediation`. Only
 * init_ad_quality() may finish later, so work that depends on it belongs in the continuation.
 */
#include "lib_ads/device_preparation.h"

#include "native/ad_quality.h"

namespace fornelo {

void audio_fix(Mediation& ads, bool force) {
    const Settings& settings = ads.frame.mivora_settings;
    const bool needed =
        settings.targetPlatform == "itunes" && ads.options.provider_table.contains("ironsource");
    // A setting that is present wins over the derived need, whether true or false, and `force`
    // wins over both.
    if (!force && !settings.lib_ads_apply_audio_fix.value_or(needed)) {
        ads.log("AUDIO_FIX: not applied");
        return;
    }
    ads.log("AUDIO_FIX: ambient mix mode applied");
    ads.frame.runtime.audio.mix_mode = Audio::MixMode::ambient;
}

void prepare_advertising_id(Mediation& ads) {
    Session& session = ads.frame.session;
    // This comes before load_adid(), which could otherwise still find the old id. The flag keeps
    // the new id from being deleted by a later call.
    if (!session.adid_removed) {
        ads.utils.delete_adid();
        session.adid_removed = true;
        session.save();
    }
    NativeUtils* native_utils = ads.utils.native_utils();
    if (ads.utils.load_adid() || !native_utils) {
        return;
    }
    if (const auto uuid = native_utils->get_random_UUID()) {
        ads.utils.save_adid(*uuid, true);
        ads.log("Advertising ID Mivora (Random UUID): {}", *uuid);
    }
}

void init_ad_quality(Mediation& ads, const Owner& owner, Callback continuation) {
    const Settings& settings = ads.frame.mivora_settings;
    AdQuality* sdk = ads.frame.extensions.ad_quality;
    if (!settings.ironsource_adquality || !settings.nativeBuild || !sdk) {
        continuation();
        return;
    }
    sdk->SetDebugMode(settings.debug);
    if (sdk->is_initialized()) {
        continuation();
        return;
    }
    AdQuality::Params params{.app_key = settings.ironsource_adquality_app_key};
    if (settings.debug) {
        params.log_level = "VERBOSE";
    }
    // The callback holds `ads` by reference, so the mediation must still exist when the SDK
    // answers.
    sdk->init(owner, params, [&ads, next = std::move(continuation)](const std::string& result) {
        ads.log("Ad quality SDK init: {}", result);
        next();
    });
}

}  // namespace fornelo
