/*
 * Brings the icon's list from storage or from the server to `on_ready_`. `init` announces the
 * stored list if all its pictures exist, and on the first call it may then refresh the list or
 * fetch missing pictures. A reply goes from the worker to `on_reply`, which stores a new list and
 * passes it to `download_images`. `list_` changes in `init` and when the downloads have finished,
 * so until then the previous games stay available.
 */
#include "crosspromo/icon/icon_data.h"

#include <algorithm>
#include <utility>

#include "crosspromo/stored_lists.h"
#include "engine/io/picture_download.h"

namespace fornelo {
namespace {

constexpr std::string_view data_file = "crosspromo_icon.json";
constexpr std::string_view timestamp_file = "crosspromo_icon_local.json";
constexpr Millis request_delay = 5000;
constexpr Millis download_delay = 100;

}  // namespace

IconData::IconData(const Frame& frame, Logger log, std::function<void(bool)> on_ready)
    : frame_(frame), log_(std::move(log)), on_ready_(std::move(on_ready)) {}

void IconData::init() {
    // False on the first call and true on later ones, which stop before the network part: a later
    // button gets the stored list without a bounce.
    const bool quiet = std::exchange(initialized_, true);
    const IconList stored = stored_list();
    const bool complete = check_images_downloaded(stored);
    // This is set before `on_ready_`, whose receiver reads `games`. An incomplete list leaves
    // `games` empty.
    list_ = complete ? stored : IconList{};
    if (complete) {
        log_("Load existing data file");
        frame_.runtime.picture_shelf.list(pictures_of(stored));
        on_ready_(quiet);
    }
    if (quiet) {
        return;
    }
    if (stored.games.empty()) {
        log_("Load from web because file doesnt exist");
        download_creatives_data(false);
    } else if (is_refresh_due()) {
        // This goes before the check for missing pictures because a refresh fetches those too:
        // `list_` is empty then, so `on_reply` does not stop at equal data.
        log_("Refresh data file after 1 day");
        download_creatives_data(true);
    } else if (!complete) {
        log_("Download missing images from web");
        download_images(stored);
    }
}

IconList IconData::stored_list() const {
    return IconList::read(frame_.utils.tables.loadTable(data_file), frame_.mivora_settings.sku,
                          frame_.layout);
}

std::vector<std::string> IconData::stored_pictures() const {
    return pictures_of(stored_list());
}

std::vector<std::string> IconData::pictures_of(const IconList& list) {
    std::vector<std::string> files;
    for (const PromotedGame& game : list.games) {
        files.push_back(game.icon.file);
        files.push_back(game.creative.file);
    }
    return files;
}

bool IconData::check_images_downloaded(const IconList& list) const {
    const Files& files = frame_.runtime.files;
    // `all_of` is true for an empty list, so that case is ruled out first.
    return !list.games.empty() && std::ranges::all_of(list.games, [&](const PromotedGame& game) {
        return files.exists(game.icon.file) && files.exists(game.creative.file);
    });
}

bool IconData::is_refresh_due() const {
    const Json timestamp = frame_.utils.tables.loadTable(timestamp_file);
    const Seconds now = frame_.runtime.clock.now();
    // A missing or unreadable time counts as now, that is, as just refreshed. In debug the
    // interval is 0, so even a time equal to now is due.
    const Seconds last_update =
        json::to_whole<Seconds>(json::member(timestamp, "last_update")).value_or(now);
    return last_update + (frame_.mivora_settings.debug ? 0 : list_refresh_interval) <= now;
}

void IconData::download_creatives_data(bool refresh) {
    const Settings& settings = frame_.mivora_settings;
    const std::string url =
        fmt::format("https://{}/mivora_igxp.php?s={}&a={}", settings.house_ad_host,
                    settings.targetPlatform, settings.sku);
    log_("download_creatives_data URL: {}", url);
    frame_.runtime.timers.after(*this, request_delay, [this, url, refresh] {
        log_("Download_creatives_data {}", refresh ? "refresh" : "init");
        // This runs on the worker, so it takes copies of what it needs and not `this`. A reply
        // that cannot be parsed becomes a list without games, and no text is made for it.
        const auto read = [sku = frame_.mivora_settings.sku, layout = frame_.layout](
                              const HttpReply& reply, std::stop_token stop) {
            Answer answer{
                IconList::read(json::parse(reply.response, stop).value_or(Json()), sku, layout)};
            if (!answer.list.games.empty()) {
                answer.text = json::dump(answer.list.record);
            }
            return answer;
        };
        frame_.runtime.network.get(*this, url, read,
                                   [this, refresh](const HttpReply& reply, Answer& answer) {
                                       on_reply(reply, answer, refresh);
                                   });
    });
}

void IconData::on_reply(const HttpReply& reply, const Answer& answer, bool refresh) {
    const IconList& fresh = answer.list;
    if (reply.isError) {
        log_("Download_creatives_data_callback - network error!");
        return;
    }
    if (fresh.games.empty()) {
        return;
    }
    // After an error or an empty list the old time stays, so the next run can ask again. The time
    // is saved before the comparison, so an unchanged list counts as refreshed too.
    frame_.utils.tables.saveTable({{"last_update", frame_.runtime.clock.now()}}, timestamp_file);
    if (refresh && !list_.games.empty()) {
        if (list_.is_same_as(fresh)) {
            log_("Refresh successful - got same data");
            return;
        }
        log_("Refresh successful - got different data");
    }
    // The list is stored before its pictures are there. If the run ends halfway, the next one
    // finds it incomplete and fetches them.
    [[maybe_unused]] const bool saved = frame_.runtime.files.write(data_file, answer.text);
    download_images(fresh);
}

void IconData::download_images(const IconList& list) {
    Runtime& runtime = frame_.runtime;
    runtime.picture_shelf.list(pictures_of(list));
    DownloadChain::Job job{.delay = download_delay};
    std::vector<std::string> announcements;
    for (const PromotedGame& game : list.games) {
        // A download and its announcement are added together, so they share an index: the second
        // game has 2 for its icon and 3 for its creative.
        for (const auto& [kind, image] :
             {std::pair{"icon", game.icon}, {"creative", game.creative}}) {
            job.downloads.push_back(
                picture_download(runtime.codec, runtime.picture_shelf, image.url, image.file));
            announcements.push_back(
                fmt::format("Download {} ({}): {}", kind, game.app_sku, image.file));
        }
    }
    job.on_next = [this, announcements](std::size_t index) { log_("{}", announcements[index]); };
    job.on_stored = [this](const Download& download) {
        log_("Download_image_listener - download successful: {}", download.url);
    };
    job.on_failed = [this](const Download&, const HttpReply&) {
        log_("Download_image_listener - network error - download failed");
    };
    // The list is copied because the caller's may be gone when the downloads end.
    job.on_finished = [this, list] {
        list_ = list;
        on_ready_(false);
    };
    downloads_.start(std::move(job));
}

}  // namespace fornelo
