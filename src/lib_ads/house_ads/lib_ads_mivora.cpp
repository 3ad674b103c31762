#include "lib_ads/house_ads/lib_ads_mivora.h"

#include "engine/io/json.h"
#include "lib_ads/house_ads/house_ad_cache.h"

namespace fornelo {

namespace {

constexpr std::string_view referrer_marker = "lam_ref.json";

}  // namespace

LibAdsMivora::LibAdsMivora(Frame& frame, LibAdsUtils& lib_ads_utils, Group& stage,
                           ParentalGate& parental_gate)
    : NetworkAdapter({Operation::init, Operation::load_interstitial, Operation::show_interstitial}),
      frame_(frame),
      lib_ads_utils_(lib_ads_utils),
      stage_(stage),
      parental_gate_(parental_gate) {}

void LibAdsMivora::init(const InitParams& params) {
    log_("init");
    const std::optional<std::string> info = initialized_ ? "Already inititalized" : start();
    frame_.runtime.events.dispatch(HouseAdsInitEvent{.success = initialized_,
                                                     .ADID = server_.install_id,
                                                     .AAID = server_.aaid,
                                                     .AppId = params.pid.value_or(""),
                                                     .info = info});
}

/// Answers what went wrong, if anything did.
std::optional<std::string> LibAdsMivora::start() {
    report("init");
    if (auto error = prepare_cache()) {
        return error;
    }
    initialized_ = true;
    if (const auto packages = lib_installed_apps_.get_installed_apps().value) {
        installed_apps_query_ = server_.installed_apps_query(*packages);
    }
    frame_.runtime.events.listen<MivoraAdsEvent>(
        *this, [this](const MivoraAdsEvent& event) { on_adsRequest(event); });
    check_referrer();
    return std::nullopt;
}

std::optional<std::string> LibAdsMivora::prepare_cache() {
    Files& files = frame_.runtime.files;
    if (!files.has_folder(".")) {
        return "Documents directory error";
    }
    log_("{}",
         files.has_folder(house_ad_cache) ? "cache directory ok" : "creating cache directory");
    if (!files.make_folder(house_ad_cache)) {
        return "Cache directory error";
    }
    files.remove_drafts(house_ad_cache);
    prune_house_ad_cache(files, frame_.runtime.picture_shelf, frame_.utils.tables);
    return std::nullopt;
}

void LibAdsMivora::check_referrer() {
    log_("check referrer");
    const Json marker = frame_.utils.tables.loadTable(referrer_marker);
    if (json::is_true(json::member(marker, "checked"))) {
        log_("referrer already checked");
        return;
    }
    frame_.runtime.network.get(
        *this, server_.referrer_url(),
        [](const HttpReply& reply) { return json::parse(reply.response).value_or(Json()); },
        [this](const HttpReply& reply, const Json& answer) { on_referrer_request(reply, answer); });
}

void LibAdsMivora::on_referrer_request(const HttpReply& reply, const Json& answer) {
    if (reply.isError) {
        log_("on_referrer_request error: {}", reply.response);
    } else if (!reply.ok()) {
        log_("on_referrer_request status error: {}", reply.status);
    } else if (!json::is_true(json::member(answer, "success"))) {
        log_("on_referrer_request data error: {}", reply.response);
    } else {
        frame_.utils.tables.saveTable({{"checked", true}}, referrer_marker);
    }
}

void LibAdsMivora::load_interstitial(const Hook& hook) {
    log_("load_interstitial");
    if (!initialized_) {
        return announce(AdAction::preload, false, "not initialized");
    }
    if (!hook.pid) {
        return;
    }
    report("interstitial_load");
    if (!interstitial_) {
        interstitial_.emplace(frame_, stage_, parental_gate_, server_, *hook.pid);
    }
    if (is_ready()) {
        announce(AdAction::preload, true, "already loaded");
    } else {
        interstitial_->load_creative(installed_apps_query_ + hook.url_params.value_or(""));
    }
}

void LibAdsMivora::show_interstitial(const Hook&) {
    log_("show_interstitial");
    if (is_ready()) {
        report("interstitial_show");
        interstitial_->show_creative();
    }
}

void LibAdsMivora::onSystemEvent(const SystemEvent& event) {
    log_("onSystemEvent: {}", to_string(event.type));
}

bool LibAdsMivora::is_interstitial_loaded() {
    const bool loaded = is_ready();
    log_("is_interstitial_loaded: {}", loaded);
    announce(AdAction::is_loaded, loaded);
    return loaded;
}

void LibAdsMivora::on_adsRequest(const MivoraAdsEvent& event) {
    const HouseAdFailure failure = event.failure.value_or(HouseAdFailure{});
    log_.print_r({{"status", to_string(event.status)},
                  {"request_id", json::or_null(event.request_id)},
                  {"info", failure.info},
                  {"details", json::or_null(failure.details)},
                  {"url", json::or_null(failure.url)}},
                 event.name);
    if (event.status != HouseAdStatus::display_error) {
        report(fmt::format("interstitial_{}", to_string(event.status)));
    }
    switch (event.status) {
        case HouseAdStatus::loaded:
            return announce(AdAction::preload, true);
        case HouseAdStatus::noads:
            return announce(AdAction::preload, false, failure.info);
        case HouseAdStatus::displayed:
            return announce(AdAction::displayed);
        case HouseAdStatus::clicked:
            return announce(AdAction::clicked);
        case HouseAdStatus::closed:
            return announce(AdAction::closed);
        case HouseAdStatus::display_error:
            return;
    }
}

void LibAdsMivora::report(const std::string& action) {
    lib_ads_utils_.log("ads_mivora", action);
}

void LibAdsMivora::announce(AdAction action, bool success, std::optional<std::string> info) {
    frame_.runtime.events.dispatch(InterstitialEvent{{.action = action,
                                                      .success = success,
                                                      .provider = std::string(house_ads_provider),
                                                      .info = std::move(info)}});
}

void supply_house_ads(AdapterRegistry& registry, Frame& frame, LibAdsUtils& lib_ads_utils,
                      Group& stage, ParentalGate& parental_gate) {
    registry.supply(std::string(house_ads_provider), [&] {
        return std::make_unique<LibAdsMivora>(frame, lib_ads_utils, stage, parental_gate);
    });
}

}  // namespace fornelo
