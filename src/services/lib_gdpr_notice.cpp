/*
 * Fetches a notice configuration from the server and turns it into a banner, a marker file or
 * nothing. The constructor builds the URL and calls `init`, which sends the request if no marker
 * exists. `on_reply` then sorts the outcome, and the banner's callbacks ping the server with the
 * same URL plus an action. The marker is what ends the cycle: until it is written, each `init`
 * asks again.
 */
#include "services/lib_gdpr_notice.h"

namespace fornelo {
namespace {

// Only the file's existence is tested; its content is not read here.
constexpr std::string_view marker_file = "gdpr_notice.json";

// An explicit app id wins; otherwise the part of the sku after its last dot is used.
// "com.maker.game" gives "game", while "game" and "game." stay whole, since nothing would follow
// the dot.
std::string app_id(const Settings& settings, const Logger& log) {
    const std::string& sku = settings.sku;
    if (!settings.more_games_app_id.empty()) {
        return settings.more_games_app_id;
    }
    if (sku.empty()) {
        log.plain("ERROR: NO APP NAME");
        return "no_name";
    }
    const auto dot = sku.rfind('.');
    return dot == sku.npos || sku.ends_with('.') ? sku : sku.substr(dot + 1);
}

std::string config_url(const Frame& frame, const Logger& log) {
    const Settings& settings = frame.mivora_settings;
    // `fv` is the negated `showAds` printed as a digit: 0 with ads, 1 without.
    return fmt::format("{}{}/get_gdpr_config.php?store={}&app={}&bid={}&fv={:d}",
                       settings.network_mode, settings.gdpr_host, settings.targetPlatform,
                       app_id(settings, log), frame.device().bundle_id, !settings.showAds);
}

}  // namespace

// `config_url` uses `log_` already, so the class must keep declaring `log_` before `url_`.
LibGdprNotice::LibGdprNotice(Engine& engine, const Toolkit& toolkit)
    : engine_(engine), toolkit_(toolkit), url_(config_url(toolkit.frame, log_)) {
    init();
}

void LibGdprNotice::init() {
    if (!toolkit_.frame.utils.tables.fileExists(marker_file)) {
        request_ = engine_.network.get(
            *this, url_,
            [](const HttpReply& reply, std::stop_token stop) {
                // Text that does not parse becomes a null value, which is left for
                // `read_notice_config` to judge.
                return reply.ok()
                           ? read_notice_config(json::parse(reply.response, stop).value_or(Json()))
                           : std::nullopt;
            },
            [this](const HttpReply& reply, std::optional<NoticeConfig>& config) {
                on_reply(reply, config);
            });
    }
    if (engine_.scenes.current()) {
        scene_exit_ =
            engine_.scenes.exited.listen(*this, [this](const std::string&) { destroy(); });
    } else {
        log_("ERROR NO SCENE");
    }
}

void LibGdprNotice::destroy() {
    // Cancelling first keeps a late reply from putting up a new banner after the removal.
    request_.cancel();
    notice_.remove();
}

void LibGdprNotice::on_reply(const HttpReply& reply, const std::optional<NoticeConfig>& config) {
    if (!reply.ok()) {
        log_("data download error!");
        return;
    }
    // A good reply without a usable config matches neither branch: no banner, no marker, so a
    // later `init` tries again.
    if (config && config->is_outside_eu()) {
        log_("Not in EU");
        write_marker();
    } else if (config) {
        show(*config);
    }
}

void LibGdprNotice::show(const NoticeConfig& config) {
    // Copied, because the banner keeps the callbacks and `config` is only a reference to the
    // reply's data.
    const bool notify = config.notify;
    const auto on_shown = [this, notify] {
        if (notify) {
            send_open_ping();
        } else {
            // Without `notify` being shown is enough. With it, the marker waits for the open ping.
            write_marker();
        }
    };
    const auto on_gone = [this, notify] {
        if (notify) {
            engine_.network.get(*this, url_ + "&action=close");
        }
    };
    // The old banner gives the ad banner back before the new one takes it.
    notice_.remove();
    notice_ = engine_.stage.add<NoticeBanner>(toolkit_, config,
                                              NoticeBanner::Callbacks{on_shown, on_gone});
}

void LibGdprNotice::send_open_ping() {
    engine_.network.get(*this, url_ + "&action=open", [this](const HttpReply& reply) {
        // A failed ping leaves no marker, so the notice can appear again and the server gets
        // another chance to hear of it.
        if (!reply.isError) {
            write_marker();
        }
    });
}

void LibGdprNotice::write_marker() {
    toolkit_.frame.utils.tables.saveTable({{"seen", true}}, marker_file);
}

}  // namespace fornelo
