#pragma once

#include <functional>

#include "crosspromo/icon/icon_list.h"
#include "engine/io/download_chain.h"
#include "frame/frame.h"

namespace fornelo {

/// Keeps the icon's list and its pictures in the documents directory, and refreshes them daily.
class IconData : private Owner {
public:
    /// `on_ready` is told that `games` can be shown; `no_bounce` when that is no news in this run.
    IconData(const Frame& frame, Logger log, std::function<void(bool no_bounce)> on_ready);

    /// Reads what is stored. Only the first call of a run may go on to the network.
    void init();

    /// Empty until all pictures of a list are there.
    const std::vector<PromotedGame>& games() const { return list_.games; }

    /// The files of the pictures that the stored list names.
    std::vector<std::string> stored_pictures() const;

private:
    IconList stored_list() const;
    bool check_images_downloaded(const IconList& list) const;
    static std::vector<std::string> pictures_of(const IconList& list);
    bool is_refresh_due() const;
    void download_creatives_data(bool refresh);
    /// What the worker makes of the server's answer.
    struct Answer {
        IconList list;
        std::string text;  ///< The list as it is stored.
    };

    void on_reply(const HttpReply& reply, const Answer& answer, bool refresh);
    void download_images(const IconList& list);

    const Frame& frame_;
    const Logger log_;
    const std::function<void(bool)> on_ready_;
    IconList list_;
    bool initialized_ = false;
    DownloadChain downloads_{frame_.runtime};
};

}  // namespace fornelo
