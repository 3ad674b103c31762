#pragma once

#include <algorithm>
#include <memory>

#include <gmock/gmock.h>

#include "services/lib_remote_config.h"
#include "support/server/crosspromo_routes.h"
#include "support/server/default_routes.h"
#include "support/test_app.h"

namespace fornelo {

/// The whole game against the stand-in server, with documents that outlast a run.
class PromotionTest : public testing::Test {
protected:
    PromotionTest() { add_default_routes(server); }

    /// Starts a new run, in which both promotions are on unless `config` says otherwise.
    void launch(const Json& config = Json::object(), TestOptions options = {}) {
        options.config = server.config();
        options.config.update({{"disable_remote_config", true},
                               {"hide_gdpr_notice", true},
                               {"show_crosspromo_icon", true},
                               {"more_mivora_games", true}});
        options.config.update(config);
        options.data = documents.path();
        game.reset();
        game = std::make_unique<TestApp>(options);
        game->start();
    }

    void set_remotely(Flag Settings::*setting, bool on) {
        game->mivora_settings.*setting = on;
        game->engine.events.dispatch(RemoteConfigEvent{});
    }

    /// The requests of this run whose address holds that text.
    std::vector<std::string> requests(std::string_view part) const {
        auto urls = game->journal.values("http", "url");
        std::erase_if(urls, [&](const std::string& url) { return url.find(part) == url.npos; });
        return urls;
    }

    std::vector<std::string> opened_urls() const { return game->journal.values("url", "url"); }

    /// Types the right sum into the open gate, and waits for it to let through.
    void pass_gate() {
        for (const Seen& seen : game->objects()) {
            int first = 0;
            int second = 0;
            if (std::sscanf(seen.name.c_str(), "%d + %d", &first, &second) == 2) {
                for (const char digit : std::to_string(first + second)) {
                    game->tap(fmt::format("images/parental_gate/{}.png", digit));
                }
            }
        }
        game->tap("images/parental_gate/continue.png");
        game->wait(1500);
    }

    StandInServer server;
    TemporaryDirectory documents;
    std::unique_ptr<TestApp> game;
};

}  // namespace fornelo
