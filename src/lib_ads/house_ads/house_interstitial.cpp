#include "lib_ads/house_ads/house_interstitial.h"

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "frame/server_names.h"

namespace fornelo {

HouseInterstitial::HouseInterstitial(const Frame& frame, Group& stage, ParentalGate& parental_gate,
                                     const HouseAdServer& server, const std::string& app_id)
    : frame_(frame),
      stage_(stage),
      parental_gate_(parental_gate),
      server_(server),
      request_url_(server.request_url(app_id)),
      loader_(frame, request_url_, std::bind_front(&HouseInterstitial::on_load_end, this)) {
    if (frame.mivora_settings.debug) {
        frame.runtime.events.listen<DebugCloseCreative>(*this, [this](const auto& event) {
            if (view_) {
                view_->close(event.clicked);
            }
        });
    }
}

void HouseInterstitial::load_creative(const std::string& query) {
    log_("load_creative()");
    is_ready_ = false;
    headers_.reset();
    loader_.load(query);
}

void HouseInterstitial::on_load_end(const std::optional<HouseAdFailure>& failure) {
    if (failure) {
        is_ready_ = false;
        notify(HouseAdStatus::noads, failure);
        return;
    }
    // The view's pictures have their headers read off the frame, before it opens.
    std::vector<std::string> pictures;
    for (const auto& [key, address] : *loader_.creative().assets) {
        if (const auto name = image_file_name(address)) {
            pictures.push_back(in_house_ad_cache(*name));
        }
    }
    headers_ = stage_.engine().textures.ask_headers(pictures, Directory::documents, [this] {
        is_ready_ = true;
        notify(HouseAdStatus::loaded);
    });
}

void HouseInterstitial::show_creative() {
    const auto fail = [this](const char* info) {
        notify(HouseAdStatus::display_error, HouseAdFailure{.info = info});
    };
    log_("show_creative()");
    if (!std::exchange(is_ready_, false)) {
        return fail("Creative not ready");
    }
    overlay_.remove();

    // A copy, since whoever hears "displayed" may start the next load.
    const Creative creative = loader_.creative();
    const std::string template_file = in_house_ad_cache(creative.template_name);
    if (!frame_.runtime.files.exists(template_file)) {
        return fail("Creative data error");
    }
    const auto layout = loader_.layout();
    if (!layout) {
        return fail("Creative creation error");
    }
    open_view(creative, *layout);
    notify(HouseAdStatus::displayed);
    on_displayed(creative.url_view);
}

void HouseInterstitial::open_view(const Creative& creative, const LayoutTemplate& layout) {
    const Box screen = frame_.runtime.screen.visible();
    overlay_ = stage_.add<Group>();
    overlay_->set_position(creative_centre(frame_));
    overlay_
        ->add<Rect>({.size = screen.size(),
                     .position = overlay_->to_local(screen.centre()),
                     .fill = Color::black()})
        .swallow_touches();
    view_ = overlay_->add<CreativeView>(frame_, parental_gate_, creative, layout);
    view_->on_close = [this](bool clicked) { on_view_close(clicked); };
}

void HouseInterstitial::on_view_close(bool clicked) {
    log_("close creative view {}", clicked);
    overlay_.remove();
    if (clicked) {
        notify(HouseAdStatus::clicked);
    }
    notify(HouseAdStatus::closed);
}

void HouseInterstitial::notify(HouseAdStatus status, const std::optional<HouseAdFailure>& failure) {
    // Made first, since a listener may start the next load and so forget this one's id.
    const auto ping = ping_url(status);
    frame_.runtime.events.dispatch(MivoraAdsEvent{status, loader_.request_id(), failure});
    if (ping) {
        notify_ad_server(*ping);
    }
}

std::optional<std::string> HouseInterstitial::ping_url(HouseAdStatus status) const {
    using enum HouseAdStatus;
    if (status != loaded && status != displayed && status != clicked) {
        return std::nullopt;
    }
    std::string url = fmt::format("{}&cn={}&rid={}", request_url_, to_string(status),
                                  loader_.request_id().value_or(""));
    if (const auto& sku = loader_.creative().sku; sku && status == clicked) {
        url += "&asku=" + server_.asku(*sku);
    }
    return url;
}

void HouseInterstitial::notify_ad_server(const std::string& url) {
    frame_.runtime.network.get(*this, url, [this](const HttpReply& reply) {
        if (reply.isError) {
            log_("on_stats_request error: {}", reply.response);
        } else {
            log_("on_stats_request result: {} (code: {})", reply.response, reply.status);
        }
    });
}

void HouseInterstitial::on_displayed(const std::string& view_url) {
    if (view_url.empty()) {
        log_("DEBUG: view_url: not set");
        return;
    }
    frame_.runtime.network.get(*this, view_url, [this](const HttpReply& reply) {
        log_.print_r({{"status", reply.status}, {"response", reply.response}}, "view_url");
    });
}

}  // namespace fornelo
