#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/io/download_chain.h"
#include "frame/frame.h"
#include "lib_ads/house_ads/creative.h"
#include "lib_ads/house_ads/house_ad_events.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

/// Asks for a creative, and then for its template and those of its images that the cache lacks.
/// At most one request is in flight.
class CreativeLoader : private Owner {
public:
    /// Told once that a load has ended: without a failure, all of the creative is in the cache.
    using Listener = std::function<void(const std::optional<HouseAdFailure>&)>;

    CreativeLoader(const Frame& frame, std::string request_url, Listener on_end);

    /// Drops the load under way and starts anew. The query goes with the creative request alone.
    void load(const std::string& query);

    /// What the server has sent since the last `load`.
    const Creative& creative() const { return creative_; }

    /// The creative's template, read once it is in the cache.
    const std::optional<LayoutTemplate>& layout() const { return layout_; }
    const std::optional<std::string>& request_id() const { return request_id_; }

private:
    /// A request that the server answers with JSON, and the words for its two kinds of failure.
    struct Step {
        std::string_view status_info;
        std::string_view refusal_info;
        void (CreativeLoader::*on_success)(const Json& reply);
    };

    void request(const std::string& url, const Step& step);
    void on_creative_request(const Json& reply);
    void on_cached_template(const Json& cached);
    void on_template_request(const Json& reply);
    void download_images();
    void on_image_failed(const Download& image, const HttpReply& reply);
    void fail(HouseAdFailure failure);

    const Frame& frame_;
    const std::string request_url_;
    const Listener on_end_;
    Logger log_ = frame_.logger("LIB_ADS_MIVORA");
    Creative creative_;
    std::optional<LayoutTemplate> layout_;
    std::optional<std::string> request_id_;
    TaskSlot download_request_;
    DownloadChain download_queue_{frame_.runtime};
};

}  // namespace fornelo
