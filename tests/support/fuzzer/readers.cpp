#include "support/fuzzer/readers.h"

#include <fstream>

#include <gtest/gtest.h>

#include "crosspromo/icon/icon_list.h"
#include "crosspromo/more_games/games_list.h"
#include "frame/database.h"
#include "frame/load_save.h"
#include "lib_ads/ad_record.h"
#include "lib_ads/house_ads/creative_view.h"
#include "services/lib_remote_config.h"
#include "services/notice_banner.h"

namespace fornelo {
namespace {

constexpr auto creative_source = "/mivora_xp.php?";
constexpr auto template_source = "/mivora_xp.php?tpl=card.json";
constexpr auto key_value_file = "options.data";

Json parsed(const std::string& text) {
    return json::parse(text).value_or(Json());
}

void draw_and_remove(TestApp& game, DisplayObject& view) {
    Handle<DisplayObject> handle(view);
    game.next_frame();
    game.painter.build(game.renderer.size());
    game.tap(Screen::centre);
    handle.remove();
}

void show_house_ad(TestApp& game, const std::string& creative, const std::string& layout) {
    if (const auto read = read_layout_template(json::member(parsed(layout), "template"))) {
        auto& place = game.engine.stage.add<Group>();
        place.set_position(Screen::centre);
        place.add<CreativeView>(game.frame, game.app.toolkit().parental_gate,
                                read_creative(json::member(parsed(creative), "assets")), *read);
        draw_and_remove(game, place);
    }
}

void read_ad_record(TestApp& game, StandInServer&, const std::string& text) {
    const Settings& settings = game.frame.mivora_settings;
    Json record = parsed(text);
    if (is_valid_settings(record, settings)) {
        first_hook_version(record, settings);
        parse_settings(record, settings, AdOptions(settings, game.frame.configuration));
    }
}

void read_template(TestApp& game, StandInServer& server, const std::string& text) {
    show_house_ad(game, server.reply_to(creative_source).body, text);
}

void read_house_ad(TestApp& game, StandInServer& server, const std::string& text) {
    show_house_ad(game, text, server.reply_to(template_source).body);
}

void read_icon_list(TestApp& game, StandInServer&, const std::string& text) {
    const IconList list = IconList::read(parsed(text), "", game.frame.layout);
    const IconList stored = IconList::read(parsed(json::dump(list.record)), "", game.frame.layout);
    stored.is_same_as(list);
    EXPECT_EQ(stored.games.size(), list.games.size()) << text;
}

void read_games_list(TestApp&, StandInServer&, const std::string& text) {
    const GamesList list = GamesList::read(json::member(parsed(text), "games"), "-hd");
    const GamesList stored = GamesList::read(parsed(json::dump(list.to_json())), "-hd");
    EXPECT_EQ(stored.games.size(), list.games.size()) << text;
}

void read_remote_config(TestApp& game, StandInServer&, const std::string& text) {
    RemoteConfig(game.frame, game.mivora_settings).parse_config(parsed(text));
    game.next_frame();
}

void read_notice(TestApp& game, StandInServer&, const std::string& text) {
    if (const auto config = read_notice_config(parsed(text))) {
        draw_and_remove(game,
                        game.engine.stage.add<NoticeBanner>(game.app.toolkit(), *config,
                                                            NoticeBanner::Callbacks{[] {}, [] {}}));
    }
}

void read_key_values(TestApp& game, StandInServer&, const std::string& text) {
    std::ofstream(game.engine.files.path(key_value_file, Directory::documents).value()) << text;
    Database database(game.engine);
    database.create();
    database.setRateDialog({RateChoice::rated, 7});
    EXPECT_EQ(database.getRateDialog().choice, RateChoice::rated) << text;
    EXPECT_EQ(database.getRateDialog().date, 7) << text;
}

}  // namespace

const std::vector<Reader>& readers() {
    static const std::vector<Reader> table{
        {"ad_record", "/ads/get_settings_v3.php",
         "eu tid cap mid fpe par url_params yAlign banner_size size banner_width banner_height "
         "margin shows_per_day shows_per_hour minigame_exit panel interstitial_video mivora admob "
         R"(chartboost mobvista3 superawesome2 vungle appodeal {"cap":0,"mid":[],"p":7})",
         read_ad_record},
        {"template", template_source,
         "type image rect rating control landscape layer layer_x group group_y offer asset poster "
         "w h x y z color blur anchor_x align_x block block_align position relative bottom object "
         "layers groups object_id main fix_coords custom_params x_scale rotation alpha visible "
         "touch_id item_width stars_min_x font_size animate",
         read_template},
        {"creative", creative_source, "success error info assets template poster close card.json",
         read_house_ad},
        {"icon_list", "/mivora_igxp.php", "1 2 image position width si.dorvel.apps.fornelo",
         read_icon_list},
        {"games_list", "/cooking_games/list.php", "1 2 new from_web app_id version",
         read_games_list},
        {"remote_config", "/c/mivora_rc.php", "rd mg xp fod_not fod_ban fod_int",
         read_remote_config},
        {"notice", "/get_gdpr_config.php", "t ttc y pp n e", read_notice},
        {"key_value_file", key_value_file, "~ : <=> rate_dialog_choice rate_dialog_first_show_date",
         read_key_values},
    };
    return table;
}

}  // namespace fornelo
