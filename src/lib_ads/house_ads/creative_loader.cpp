/*
 * Fetches a house ad in stages, each started by the end of the one before: the creative's JSON,
 * its layout template from the cache or else from the server, then its images as one queue. What
 * arrives gathers in `creative_`, `layout_` and `request_id_`, which `load` clears before it sends
 * anything. The JSON requests and the cache read share the slot `download_request_`. A stage
 * either starts the next one or tells `on_end_`: with a failure through `fail`, or with none once
 * the images are stored.
 */
#include "lib_ads/house_ads/creative_loader.h"

#include "engine/io/json.h"
#include "engine/io/picture_download.h"
#include "frame/server_names.h"
#include "lib_ads/house_ads/house_ad_cache.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

namespace {

constexpr auto template_refused = "Error: layout template failed";

/// On the worker: the answer of a good reply.
Json parsed_if_ok(const HttpReply& reply) {
    // A good reply whose body is not JSON becomes null too. It then lacks "success", so `request`
    // reports it as a refusal and not as an HTTP failure.
    return reply.ok() ? json::parse(reply.response).value_or(Json()) : Json();
}

bool is_png(const HttpReply& reply) {
    return reply.header("content-type") == "image/png";
}

/// Templates share their folder with the images, and must not take the place of one.
bool is_template_name(std::string_view name) {
    return is_plain_file_name(name) && !image_file_name(name);
}

HouseAdFailure http_failure(std::string_view status_info, const std::string& url,
                            const HttpReply& reply) {
    // With `isError` set, the response itself is the message and no url goes with it. Otherwise
    // the status is put behind the words: 404 gives "creative status: 404".
    if (reply.isError) {
        return {.info = reply.response};
    }
    return {.info = fmt::format("{}{}", status_info, reply.status), .url = url};
}

HouseAdFailure refusal(std::string_view info, const Json& reply) {
    return {.info = std::string(info),
            .details = json::to_optional_text(json::member(reply, "info"))};
}

}  // namespace

CreativeLoader::CreativeLoader(const Frame& frame, std::string request_url, Listener on_end)
    : frame_(frame), request_url_(std::move(request_url)), on_end_(std::move(on_end)) {}

void CreativeLoader::load(const std::string& query) {
    // Images of the old load would otherwise still be stored, and its end told to the listener as
    // that of the new one.
    download_queue_.cancel();
    creative_ = {};
    layout_.reset();
    request_id_.reset();
    const std::string url = request_url_ + query;
    log_("get creative url: {}", url);
    request(url,
            {"creative status: ", "Creative request failed", &CreativeLoader::on_creative_request});
}

void CreativeLoader::request(const std::string& url, const Step& step) {
    // `url` and `step` are captured by copy, since callers pass temporaries that are gone when the
    // reply comes. A copied `Step` still holds views, so its words must be literals or constants.
    download_request_ = frame_.runtime.network.get(
        *this, url, parsed_if_ok, [=, this](const HttpReply& reply, const Json& answer) {
            if (!reply.ok()) {
                return fail(http_failure(step.status_info, url, reply));
            }
            log_("downloaded: {}", url);
            // A reply can be good as HTTP and still refuse; its own "info" then goes along as the
            // details.
            if (!json::is_true(json::member(answer, "success"))) {
                return fail(refusal(step.refusal_info, answer));
            }
            (this->*step.on_success)(answer);
        });
}

void CreativeLoader::on_creative_request(const Json& reply) {
    log_.print_r(reply, "on_creative_request");
    // Both are stored before the template name is checked, so a listener told of that failure can
    // still read them.
    creative_ = read_creative(json::member(reply, "assets"));
    request_id_ = json::to_optional_text(json::member(reply, "request_id"));
    if (!is_template_name(creative_.template_name)) {
        return fail({.info = "Error: template failed"});
    }
    // A template may be large: it is read and parsed off the frame, as a reply is.
    auto cached = std::make_shared<Json>();
    // The worker gets the finished file name and the shared `cached`, not `this`. It fills
    // `cached`, and the second callback reads it when the work is done.
    download_request_ = frame_.runtime.worker.run(
        *this,
        [cached, &files = frame_.runtime.files, file = in_house_ad_cache(creative_.template_name)](
            std::stop_token) { *cached = TableFiles::load(files, file); },
        [this, cached] { on_cached_template(*cached); });
}

void CreativeLoader::on_cached_template(const Json& cached) {
    const std::string file = in_house_ad_cache(creative_.template_name);
    const auto version = json::to_number(json::member(cached, "version"));
    // Local version 5 serves a creative that asks for 4 or 5; one that asks for 6 leads to a
    // download. So does a version missing on either side.
    const bool current = version && creative_.tpl_version && *creative_.tpl_version <= *version;
    if (cached.is_null()) {
        log_("download template: {} local file", frame_.runtime.files.exists(file) ? "bad" : "no");
    } else {
        log_("download template: {}", current ? "no need all ok" : "bad local file version");
    }
    if (current) {
        log_("template exists: {}", creative_.template_name);
        layout_ = read_layout_template(cached);
        return download_images();
    }
    request(request_url_ + "&tpl=" + creative_.template_name,
            {"template status: ", template_refused, &CreativeLoader::on_template_request});
}

void CreativeLoader::on_template_request(const Json& reply) {
    const Json& layout = json::member(reply, "template");
    const std::string file = in_house_ad_cache(creative_.template_name);
    // The order counts: the layout is written to the cache only after it has passed both checks. A
    // failed write ends the load like a refusal.
    if (!layout.is_object() || !has_honest_size(layout) ||
        !frame_.utils.tables.saveTable(layout, file)) {
        return fail(refusal(template_refused, reply));
    }
    layout_ = read_layout_template(layout);
    download_images();
}

void CreativeLoader::download_images() {
    if (!creative_.assets) {
        return fail({.info = "Error: missing assets data"});
    }
    Runtime& runtime = frame_.runtime;
    std::vector<Download> images;
    for (const auto& [key, plain_address] : *creative_.assets) {
        const std::string address = with_png_suffix(plain_address, frame_.layout.suffix);
        const auto name = image_file_name(address);
        // Both names must be usable: the suffixed one names the cached file, and
        // `CreativeView::make_image` takes its file name from the plain one. One bad asset ends
        // the load before an image is asked for.
        if (!name || !image_file_name(plain_address)) {
            return fail({.info = "Error: bad asset data" + plain_address});
        }
        images.push_back(picture_download(runtime.codec, runtime.picture_shelf,
                                          frame_.mivora_settings.network_mode + address,
                                          in_house_ad_cache(*name), is_png));
        // This only decides on a log line; the image stays in the list for the queue either way.
        if (runtime.files.exists(images.back().filename)) {
            log_("asset exists: {}", *name);
        }
    }
    // The file names are copied out now, because `images` is moved into the queue below and the
    // names are needed again after the last download.
    std::vector<std::string> pictures;
    std::ranges::transform(images, std::back_inserter(pictures), &Download::filename);
    runtime.picture_shelf.list(pictures);
    std::vector<std::string> files{in_house_ad_cache(creative_.template_name)};
    std::ranges::copy(pictures, std::back_inserter(files));
    download_queue_.start({
        .downloads = std::move(images),
        .on_stored = [this](const Download& image) { log_("downloaded: {}", image.url); },
        .on_failed = std::bind_front(&CreativeLoader::on_image_failed, this),
        .on_finished =
            [this, files] {
                // A load that fails does not get here, so the cache is told what to keep only when
                // the template and all images are there.
                keep_in_house_ad_cache(frame_.utils.tables, files);
                on_end_(std::nullopt);
            },
    });
}

void CreativeLoader::on_image_failed(const Download& image, const HttpReply& reply) {
    // A good reply of the wrong type comes first, then one of the right type whose body was still
    // not accepted. What remains is an HTTP failure or an empty body: 200 without a body gives
    // "asset status: 200".
    if (reply.ok() && !is_png(reply)) {
        fail({.info = "asset content_type error: " + reply.header("content-type"),
              .url = image.url});
    } else if (reply.ok() && !reply.response.empty()) {
        fail({.info = "asset damaged", .url = image.url});
    } else {
        fail(http_failure("asset status: ", image.url, reply));
    }
}

void CreativeLoader::fail(HouseAdFailure failure) {
    on_end_(std::move(failure));
}

}  // namespace fornelo
