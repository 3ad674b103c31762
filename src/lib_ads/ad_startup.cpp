/*
 * Runs the ad library from a delayed first start to a stop and back. Control passes from init,
 * which checks switches, simulator, provider mode and consent, through begin and load_record to
 * on_settings_updated, which hands the record to the units and opens the schedule. The schedule's
 * initialized flag bars a second start, and only stop clears it here. The optional run_ marks the
 * span between begin and stop, so work from an earlier start can be told apart.
 */
#include "lib_ads/ad_startup.h"

#include "lib_ads/device_preparation.h"

namespace fornelo {

AdStartup::AdStartup(Mediation& mediation, LibCmp& lib_cmp, Units units)
    : ads_(mediation), lib_cmp_(lib_cmp), units_(units) {
    if (NativeUtils* native_utils = ads_.utils.native_utils()) {
        native_utils->SetDebugMode(ads_.frame.mivora_settings.debug);
    }
    ads_.log.print_r(ads_.options.provider_table, "providers");
    ads_.schedule.asked_early.listen(*this, [this] {
        // The mode is on only between an init that lacked consent and the next begin, so early
        // requests do nothing at other times.
        if (auto_reinit_mode_) {
            ads_.log("trying to auto re-init...");
            init();
        }
    });
    autoinit(true);
}

void AdStartup::autoinit(bool on, Millis delay) {
    autoinit_timer_ = on ? runtime_.timers.after(*this, delay, [this] { init(); }) : Task();
}

bool AdStartup::wants_ads() const {
    return ads_.frame.mivora_settings.showAds || ads_.options.show_rewarded;
}

void AdStartup::init() {
    ads_.log("init()");
    // This comes first because wants_ads reads show_rewarded, one of the switches refreshed here.
    ads_.options.refresh_mivora_settings(ads_.frame.mivora_settings);
    if (!wants_ads()) {
        ads_.log("ads disabled");
        announce_disabled("ads_disabled");
        return;
    }
    // Listening begins before the consent check, so a suspension is timed even while the start is
    // still waiting.
    system_listener_ = runtime_.events.listen<SystemEvent>(
        *this, [this](const SystemEvent& event) { on_ads_system_event(event); });

    if (ads_.frame.device().is_simulator() && !ads_.options.runs_in_simulator) {
        runtime_.device.print("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        announce_disabled("is_simulator");
    } else if (!ads_.options.provider_mode) {
        ads_.log("NO PROVIDER MODE SPECIFIED! EXITING ...");
        announce_disabled("no_provider_mode");
    } else if (!lib_cmp_.can_display_ads()) {
        ads_.log("CMP: user consent not acquired, init delayed...");
        auto_reinit_mode_ = true;
        listen_to_cmp_event(true);
    } else {
        ads_.log("CMP: user consent acquired or not needed, proceed with init...");
        begin();
    }
}

void AdStartup::announce_disabled(std::string_view info) {
    runtime_.events.dispatch(LibAdsV2Event{"init", "ads_disabled", info});
}

void AdStartup::listen_to_cmp_event(bool on) {
    cmp_listener_.cancel();
    if (on) {
        cmp_listener_ = runtime_.events.listen<LibCmpEvent>(*this, [this](const auto& event) {
            // The listener goes before init is called, because init sets a new one when consent is
            // still missing.
            listen_to_cmp_event(false);
            if (event.phase == "init" && auto_reinit_mode_) {
                init();
            }
        });
    }
}

void AdStartup::begin() {
    if (ads_.schedule.initialized) {
        ads_.log("lib_ads already initialized");
        return;
    }
    auto_reinit_mode_ = false;
    listen_to_cmp_event(false);
    ads_.schedule.initialized = true;
    // The schedule stays closed until on_settings_updated opens it, so the steps between run
    // without it.
    ads_.schedule.close();
    run_.emplace();
    runtime_.events.dispatch(LibAdsV2Event{.phase = "pre_init"});
    audio_fix(ads_);
    prepare_advertising_id(ads_);
    // The event and the preparations above run other code, which may have called stop; run_ would
    // then be empty and must not be dereferenced.
    if (run_) {
        init_ad_quality(ads_, *run_, [this] { load_record(); });
    }
}

void AdStartup::load_record() {
    units_.interstitials.walk.reset_house_turns();
    last_suspended_ = ads_.now();
    ads_.pacing.restart_interval();
    // This also drops a pending delayed init, which the start now under way has made needless.
    cancel_all_timers();
    ads_.data.load_data_file();
    source_.load_settings();
    if (source_.should_update_settings()) {
        get_remote_settings();
    } else {
        on_settings_updated();
    }
}

void AdStartup::get_remote_settings() {
    source_.get_remote_settings([this] {
        // The answer can arrive when the library is stopped, and a record must not be applied
        // then.
        if (ads_.schedule.initialized) {
            on_settings_updated();
        }
    });
}

void AdStartup::on_settings_updated() {
    std::optional<ParsedRecord> record = source_.parse();
    if (!record) {
        return;
    }
    ads_.pacing.apply_record(source_.tba());
    take_over(std::move(*record));
    units_.banners.show_banner_border();
    if (wants_ads()) {
        // The start time comes in milliseconds while the preload delays are seconds: 2000 becomes
        // 2.
        const double last_start = ads_.providers.init_providers() / 1000;
        for (const AdUnit unit : ad_units) {
            ads_.options.PRELOAD_AFTER_TIME[unit] += last_start;
        }
        ads_.log("PRELOAD_AFTER_TIME delayed for (s): {}", last_start);
    }
    ads_.schedule.open();
    runtime_.events.dispatch(LibAdsV2Event{.phase = "init", .result = "initialized"});
}

void AdStartup::take_over(ParsedRecord record) {
    ads_.has_record = true;
    ads_.utils.gdpr_request = record.is_eu;
    ads_.hook_names = std::move(record.hook_names);
    for (const AdUnit unit : ad_units) {
        ads_.road_map[unit].replace(std::move(record.hooks[unit]));
    }
    ads_.providers.load(record.providers);
    ads_.print_road_map();
}

void AdStartup::on_ads_system_event(const SystemEvent& event) {
    using Type = SystemEvent::Type;

    // Adapters get the event before the library reacts to it, so they hear of a resume even when
    // it leads to a restart.
    ads_.providers.forward(event);
    if (event.type == Type::applicationExit) {
        cancel_all_timers();
    } else if (event.type == Type::applicationSuspend) {
        // With a threshold of 3600, a resume after 3601 seconds restarts the library and one after
        // exactly 3600 does not.
        last_suspended_ = ads_.now();
    } else if (event.type == Type::applicationResume && wants_ads() &&
               ads_.now() - last_suspended_ > ads_.options.reinit_threshold) {
        ads_.log("Too long in suspend - REINIT LIB_ADS_V2");
        stop(true);
        init();
    }
}

void AdStartup::restart_ads() {
    ads_.log("RESTART ADS (begin)");
    listen_to_cmp_event(false);
    stop(false);
    // An empty list makes init begin without the old providers; the restart after a suspension
    // keeps them until a new record is taken over.
    ads_.providers.load({});
    init();
}

void AdStartup::cancel_all_timers() {
    autoinit(false);
    ads_.providers.cancel_starts();
    ads_.schedule.cancel_preload_timers();
}

void AdStartup::stop(bool keep_hidden_flags) {
    cancel_all_timers();
    run_.reset();
    source_.cancel_request();
    units_.banners.hide_banner({.destroy = true, .keep = keep_hidden_flags});
    units_.panels.hide_panel({.keep = keep_hidden_flags});
    // Without this, begin would return at its guard and the init that follows a stop would start
    // nothing.
    ads_.schedule.initialized = false;
}

}  // namespace fornelo
