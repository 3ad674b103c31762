/*
 * Decides whether the stored list can be shown as it is, and otherwise asks the server for the
 * list and then for its icons. A load or a prefetch reads the stored file; if that is empty, a day
 * old or short of icons, a request or a download starts and the caller gets nothing. `read_answer`
 * parses the reply without touching the store, and `on_reply` then saves version and list and goes
 * on to the icons, unless only a prefetch asked. `prefetch_pending_` carries that difference from
 * the call to the reply.
 */
#include "crosspromo/more_games/games_store.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "crosspromo/stored_lists.h"
#include "engine/core/text.h"
#include "engine/io/picture_download.h"
#include "frame/server_names.h"

namespace fornelo {
namespace {

constexpr std::string_view list_file = "crosspromo_v3.json";
constexpr std::string_view version_file = "crosspromo_v3_version_local.json";
constexpr int max_refreshes_a_run = 20;

/// The server answers this version with its whole list.
constexpr int no_version = 0;

/// The server's own text goes back to it as one query value, whatever it holds.
std::string query_value(std::string_view value) {
    std::string escaped;
    // The letter is unsigned because `std::isalnum` is undefined for negative values, which bytes
    // above 127 could give.
    for (const unsigned char letter : value) {
        const bool plain = std::isalnum(letter) ||
                           std::string_view("-._~").find(char(letter)) != std::string_view::npos;
        // A space becomes %20, so "1 a" is sent as "1%20a".
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

}  // namespace

std::optional<GamesList> GamesStore::load() {
    // Someone is waiting now, so a reply to the prefetch must go on to the icons.
    prefetch_pending_ = false;
    return load_or_ask();
}

// The returned list is dropped; what counts is the request that may start and the event that shows
// the button's badge.
void GamesStore::prefetch() {
    prefetch_pending_ = true;
    load_or_ask();
}

std::optional<GamesList> GamesStore::fallback_list() const {
    const std::string file =
        fmt::format("cross_v3/crosspromo_v3_{}.json", frame_.mivora_settings.targetPlatform);
    const Json games = frame_.utils.tables.loadTable(file, Directory::resources);
    if (games.is_null()) {
        return std::nullopt;
    }
    return GamesList::read(games, frame_.layout.suffix);
}

void GamesStore::mark_seen(GamesList list) {
    // A list without `from_web`, such as the empty one that the view passes while it waits, must
    // not overwrite the stored list. The badge goes out in either case.
    if (list.from_web) {
        list.clear_marks();
        save(std::move(list));
    }
    frame_.runtime.events.dispatch(NewCrosspromoApps{.status = false});
}

std::optional<GamesList> GamesStore::load_or_ask() {
    const GamesList stored = stored_list();
    if (stored.games.empty()) {
        log_("Load from web because file doesnt exist");
        ask_for_missing();
        return std::nullopt;
    }
    log_("New version?");
    // A failed request leaves the old time in place, so the list stays due and each load would ask
    // again. After 20 requests in a run the stored list is used despite its age, if its icons are
    // there.
    if (is_refresh_due() && refresh_count_ < max_refreshes_a_run) {
        log_("Refresh datafile after 1 day: {}", refresh_count_);
        ++refresh_count_;
        request_list();
        log_("askForDownload 1");
        return std::nullopt;
    }
    if (!has_icons(stored)) {
        log_("Download from web because we are missing some images");
        ask_for_missing();
        return std::nullopt;
    }
    log_("Load existing datafile");
    frame_.runtime.picture_shelf.list(pictures_of(stored));
    if (stored.has_new_games()) {
        frame_.runtime.events.dispatch(NewCrosspromoApps{.status = true});
    }
    return stored;
}

GamesList GamesStore::stored_list() const {
    return GamesList::read(frame_.utils.tables.loadTable(list_file), frame_.layout.suffix);
}

bool GamesStore::has_icons(const GamesList& list) const {
    // The test for an empty list is needed because `all_of` is true for no games, which would make
    // a missing list count as complete.
    return !list.games.empty() && std::ranges::all_of(list.games, [this](const ListedGame& game) {
        return frame_.runtime.files.exists(icon_file(game));
    });
}

std::vector<std::string> GamesStore::stored_pictures() const {
    return pictures_of(stored_list());
}

std::vector<std::string> GamesStore::pictures_of(const GamesList& list) const {
    std::vector<std::string> files;
    for (const ListedGame& game : list.games) {
        files.push_back(icon_file(game));
    }
    return files;
}

std::string GamesStore::icon_file(const ListedGame& game) const {
    return std::string(last_segment(game.icon_address(frame_.layout.suffix)));
}

bool GamesStore::is_refresh_due() const {
    const Json stored = frame_.utils.tables.loadTable(version_file);
    const Seconds last_update =
        json::to_whole<Seconds>(json::member(stored, "last_update")).value_or(0);
    // An update at 1000 is due again from 1000 + 86400 = 87400. A missing time reads as 0 and is
    // therefore due.
    return last_update + list_refresh_interval <= frame_.runtime.clock.now();
}

// Once a list has been saved in this run, only its icons can be missing. Otherwise the version is
// set back first, because `request_list` reads it from the file and the server must send the whole
// list.
void GamesStore::ask_for_missing() {
    if (data_) {
        download_icons();
    } else {
        save_version(no_version);
        request_list();
    }
    log_("askForDownload 0");
}

void GamesStore::request_list() {
    const Json stored = frame_.utils.tables.loadTable(version_file);
    if (stored.is_null()) {
        save_version(no_version);
    }
    const auto version = json::to_optional_text(json::member(stored, "version"));
    const Settings& settings = frame_.mivora_settings;
    const std::string url =
        fmt::format("{}{}/cooking_games/list.php?store={}&app={}&version={}", settings.network_mode,
                    settings.server_host, settings.targetPlatform, settings.more_games_app_id,
                    query_value(version.value_or(std::to_string(no_version))));
    frame_.runtime.network.get(
        *this, url,
        [suffix = std::string(frame_.layout.suffix)](const HttpReply& reply, std::stop_token stop) {
            // The suffix is captured as a copy of its own, so parsing needs neither the store nor
            // the frame.
            return read_answer(reply, suffix, stop);
        },
        [this](const HttpReply& reply, Answer& answer) { on_reply(reply, answer); });
}

GamesStore::Answer GamesStore::read_answer(const HttpReply& reply, std::string_view suffix,
                                           std::stop_token stop) {
    if (reply.isError) {
        return {};
    }
    const Json body = json::parse(reply.response, stop).value_or(Json());
    if (!body.is_structured()) {
        return {};
    }
    const Json& version = json::member(body, "version");
    // A version that is neither number nor text becomes 0, so that the next request asks for the
    // whole list.
    return {.structured = true,
            .version = version.is_number() || version.is_string() ? version : Json(no_version),
            .list = GamesList::read(json::member(body, "games"), suffix)};
}

void GamesStore::on_reply(const HttpReply& reply, Answer& answer) {
    if (reply.isError) {
        log_("Network error!");
        return;
    }
    if (!answer.structured) {
        return;
    }
    // This also renews the time of the last update. An answer without games therefore leaves the
    // stored list alone and puts off the next refresh by a day.
    save_version(answer.version);

    GamesList fresh = std::move(answer.list);
    if (fresh.games.empty()) {
        return;
    }
    // The old list has to be read before `save` replaces its file, or no game would ever differ
    // from it.
    const GamesList previous = stored_list();
    fresh.mark_new_since(previous);
    if (previous.from_web) {
        log_("CHECK NEW APPS {}", fresh.has_new_games());
    }
    if (fresh.has_new_games()) {
        frame_.runtime.events.dispatch(NewCrosspromoApps{.status = true});
    }
    fresh.from_web = true;
    save(std::move(fresh));
    // Reading the flag also clears it, so a prefetch holds back the icons for one saved list only.
    if (!std::exchange(prefetch_pending_, false)) {
        download_icons();
    }
}

void GamesStore::save_version(const Json& version) {
    frame_.utils.tables.saveTable(
        {{"version", version}, {"last_update", frame_.runtime.clock.now()}}, version_file);
}

void GamesStore::save(GamesList list) {
    // The file is written before the move, which leaves nothing dependable in `list`.
    frame_.utils.tables.saveTable(list.to_json(), list_file);
    data_ = std::move(list);
}

// Needs `data_`, which `save` or an earlier save in this run has set.
void GamesStore::download_icons() {
    Runtime& runtime = frame_.runtime;
    runtime.picture_shelf.list(pictures_of(*data_));
    DownloadChain::Job job;
    for (const ListedGame& game : data_->games) {
        // Only the address changes: "/icons/a.png" is fetched from "/new_icons/a.png" and still
        // stored as "a.png", the name that `has_icons` looks for.
        const std::string address =
            text::replace_all(game.icon_address(frame_.layout.suffix), "/icons/", "/new_icons/");
        job.downloads.push_back(picture_download(runtime.codec, runtime.picture_shelf,
                                                 frame_.mivora_settings.network_mode + address,
                                                 icon_file(game)));
    }
    // The games are copied, since a later `save` may replace `data_` while the chain is still
    // running.
    job.on_next = [this, games = data_->games](std::size_t index) {
        log_("download image ({}): {}", games[index].app_id, icon_file(games[index]));
    };
    job.on_stored = [this](const Download& download) {
        log_("Download success: {}", download.url);
    };
    downloads_.start(std::move(job));
}

}  // namespace fornelo
