#pragma once

#include "promotion_test.h"
#include "support/server/made_up_games.h"

namespace fornelo {

/// A run in which the icon stands on the stage.
class IconFixture : public PromotionTest {
protected:
    static constexpr const char* list_path = "/mivora_igxp.php";
    static constexpr Millis download_time = 7000;

    void serve(const Json& list) { server.route(list_path, {.body = list.dump()}); }
    Json list_of(std::size_t count) const { return icon_list_reply(server.host(), count); }

    void run(const Json& config = Json::object(), const TestOptions& options = {}) {
        launch(config, options);
        new_button();
    }

    /// As on a new visit to the kitchen.
    void new_button() {
        button.remove();
        button = game->app.lib_crosspromo_icon().new_crosspromo_button(game->engine.stage, 1.35);
        button->set_position(Screen::centre);
    }

    /// The game whose picture of that kind is at the centre of the screen, or "".
    std::string centred(const std::string& kind) const {
        for (const MadeUpGame& made_up : made_up_games) {
            for (const Seen& seen : game->all(fmt::format("{}_{}.png", made_up.id, kind))) {
                if (std::abs(seen.centre().x - Screen::centre.x) < 0.01) {
                    return made_up.id;
                }
            }
        }
        return "";
    }

    std::string icon() const { return centred("icon"); }

    Handle<DisplayObject> button;
};

}  // namespace fornelo
