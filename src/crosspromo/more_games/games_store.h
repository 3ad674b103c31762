#pragma once

#include <optional>

#include "crosspromo/more_games/games_list.h"
#include "engine/io/download_chain.h"
#include "frame/frame.h"

namespace fornelo {

/// Tells the more-games button whether the list holds games that have not been shown.
struct NewCrosspromoApps {
    static constexpr std::string_view name = "new_crosspromo_apps";

    bool status = false;
};

/// Keeps the more-games list and its icons in the documents directory, and refreshes them daily.
class GamesStore : private Owner {
public:
    GamesStore(const Frame& frame, Logger log) : frame_(frame), log_(std::move(log)) {}

    /// The stored list, if it is fresh and has all its icons. Otherwise this asks for what is
    /// missing, and the caller tries again once `is_complete`.
    std::optional<GamesList> load();

    /// Brings the list up to date ahead of its opening, without fetching the icons.
    void prefetch();

    /// Whether there is a stored list with all its icons.
    bool is_complete() const { return has_icons(stored_list()); }

    /// The files of the icons that the stored list names.
    std::vector<std::string> stored_pictures() const;

    /// The list among the resources, for a target that has one.
    std::optional<GamesList> fallback_list() const;

    /// The list has been shown: its games are new no longer.
    void mark_seen(GamesList list);

private:
    std::optional<GamesList> load_or_ask();
    GamesList stored_list() const;
    bool has_icons(const GamesList& list) const;
    std::vector<std::string> pictures_of(const GamesList& list) const;
    std::string icon_file(const ListedGame& game) const;
    bool is_refresh_due() const;
    void ask_for_missing();
    void request_list();
    /// What the worker makes of the server's answer.
    struct Answer {
        bool structured = false;  ///< The reply is a list or an object.
        Json version;
        GamesList list;
    };

    static Answer read_answer(const HttpReply& reply, std::string_view suffix,
                              std::stop_token stop);
    void on_reply(const HttpReply& reply, Answer& answer);
    void save_version(const Json& version);
    void save(GamesList list);
    void download_icons();

    const Frame& frame_;
    const Logger log_;
    std::optional<GamesList> data_;  ///< The list that was last saved in this run.
    bool prefetch_pending_ = false;
    int refresh_count_ = 0;
    DownloadChain downloads_{frame_.runtime};
};

}  // namespace fornelo
