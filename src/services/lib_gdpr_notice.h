#pragma once

#include <string>

#include "engine/engine.h"
#include "services/notice_banner.h"

namespace fornelo {

/// Shows the privacy notice of the maker's server, once per install.
class LibGdprNotice : private Owner {
public:
    /// Starts at once.
    LibGdprNotice(Engine& engine, const Toolkit& toolkit);

    /// Asks the server again, unless the notice was seen. It all stops when the current scene
    /// exits. A reply replaces the banner that is up.
    void init();

    /// Gives up the request and removes the banner.
    void destroy();

private:
    void on_reply(const HttpReply& reply, const std::optional<NoticeConfig>& config);
    void show(const NoticeConfig& config);
    void send_open_ping();
    void write_marker();

    Engine& engine_;
    const Toolkit& toolkit_;
    Logger log_ = toolkit_.frame.logger("LIB_GDPR_NOTICE");
    const std::string url_;
    TaskSlot request_;
    TaskSlot scene_exit_;
    Handle<NoticeBanner> notice_;
};

}  // namespace fornelo
