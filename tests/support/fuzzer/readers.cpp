/*
 * Feeds one text at a time to the game's parsers of replies and files, and shows what comes out
 * where there is something to show. Each `read_...` function brings the text into the form that
 * its parser takes, and `readers()` ties it to a source of good input and to words for damaging
 * it. Whatever is put on the stage is drawn, tapped and removed before the function returns. Lists
 * are read again from their own dump and must keep their length. PNG bytes are decoded twice, as
 * they came and with right checksums.
 */
#include "support/fuzzer/readers.h"

#include <fstream>

#include <gtest/gtest.h>
#include <zlib.h>

#include "crosspromo/icon/icon_list.h"
#include "crosspromo/more_games/games_list.h"
#include "engine/io/picture_download.h"
#include "frame/database.h"
#include "frame/load_save.h"
#include "lib_ads/ad_record.h"
#include "lib_ads/house_ads/creative_view.h"
#include "services/lib_remote_config.h"
#include "services/notice_banner.h"
#include "support/server/hostile_pictures.h"

namespace fornelo {
namespace {

// Used by the table and by the house ad readers alike: the half of an ad that isn't under test
// comes from the source that the other row names.
constexpr auto creative_source = "/mivora_xp.php?";
constexpr auto template_source = "/mivora_xp.php?tpl=card.json";
constexpr auto key_value_file = "options.data";

// Text that is no JSON becomes a null value, so the reader behind it still runs and has to cope
// with that.
Json parsed(const std::string& text) {
    return json::parse(text).value_or(Json());
}

// The tap may hit a button that closes the view, so the removal goes through a handle taken
// beforehand and not through the reference.
void draw_and_remove(TestApp& game, DisplayObject& view) {
    Handle<DisplayObject> handle(view);
    game.next_frame();
    game.painter.build(game.renderer.size());
    game.tap(Screen::centre);
    handle.remove();
}

void show_house_ad(TestApp& game, const std::string& creative, const std::string& layout) {
    // A layout that can't be read leaves nothing to show, and the creative is then not even
    // parsed.
    if (const auto read = read_layout_template(json::member(parsed(layout), "template"))) {
        auto& place = game.engine.stage.add<Group>();
        // The tap of `draw_and_remove` falls on the centre, so the ad has to lie there.
        place.set_position(Screen::centre);
        place.add<CreativeView>(game.frame, game.app.toolkit().parental_gate,
                                read_creative(json::member(parsed(creative), "assets")), *read);
        draw_and_remove(game, place);
    }
}

void read_ad_record(TestApp& game, StandInServer&, const std::string& text) {
    const Settings& settings = game.frame.mivora_settings;
    Json record = parsed(text);
    // The other two functions get only records that passed this check.
    if (is_valid_settings(record, settings)) {
        first_hook_version(record, settings);
        parse_settings(record, settings, AdOptions(settings, game.frame.configuration));
    }
}

// Here the layout is under test and the creative is the server's own reply; `read_house_ad` does
// it the other way round.
void read_template(TestApp& game, StandInServer& server, const std::string& text) {
    show_house_ad(game, server.reply_to(creative_source).body, text);
}

void read_house_ad(TestApp& game, StandInServer& server, const std::string& text) {
    show_house_ad(game, text, server.reply_to(template_source).body);
}

void read_icon_list(TestApp& game, StandInServer&, const std::string& text) {
    const IconList list = IconList::read(parsed(text), "", game.frame.layout);
    const IconList stored = IconList::read(parsed(json::dump(list.record)), "", game.frame.layout);
    // Called only to run the comparison over whatever was read. Its answer is not looked at; just
    // the number of games has to match.
    stored.is_same_as(list);
    EXPECT_EQ(stored.games.size(), list.games.size()) << text;
}

void read_games_list(TestApp&, StandInServer&, const std::string& text) {
    const GamesList list = GamesList::read(json::member(parsed(text), "games"), "-hd");
    // The reply holds its list under "games", while `to_json` gives what `read` takes directly, so
    // no member is looked up the second time.
    const GamesList stored = GamesList::read(parsed(json::dump(list.to_json())), "-hd");
    EXPECT_EQ(stored.games.size(), list.games.size()) << text;
}

void read_remote_config(TestApp& game, StandInServer&, const std::string& text) {
    RemoteConfig(game.frame, game.mivora_settings).parse_config(parsed(text));
    // Gives whatever the configuration set off a frame to run in before the reader returns.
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
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the database is made.
    std::ofstream(game.engine.files.path(key_value_file, Directory::documents).value()) << text;
    Database database(game.engine);
    database.create();
    // Whatever the file held, a value set now must read back as it was set.
    database.setRateDialog({RateChoice::rated, 7});
    EXPECT_EQ(database.getRateDialog().choice, RateChoice::rated) << text;
    EXPECT_EQ(database.getRateDialog().date, 7) << text;
}

/// The same PNG with every chunk's checksum made right, so that its decoder reads on into what
/// was damaged.
std::string with_right_checksums(std::string png) {
    constexpr std::size_t signature = 8;
    constexpr std::size_t frame = 12;  // The length, the type and the checksum.
    // PNG stores the highest byte first: 00 00 01 02 gives 258. The cast keeps a byte from 0x80 up
    // from being widened as a negative number, which would set all the bits above it.
    const auto read_32 = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) {
            value = value << 8 | static_cast<unsigned char>(png[at + byte]);
        }
        return value;
    };
    // Walks from chunk to chunk as long as an empty one would still fit, so that the length can be
    // read. A chunk at 8 with 13 bytes of data has its checksum at 29, and the next chunk begins
    // at 33.
    for (std::size_t at = signature; png.size() >= at + frame;) {
        const std::size_t length = read_32(at);
        // The loop's condition keeps this subtraction from going below zero. A length that reaches
        // past the end stops the walk, and the rest of the bytes stay as they are.
        if (length > png.size() - at - frame) {
            break;
        }
        // The checksum covers the type and the data but not the length, hence the start 4 bytes in
        // and the 4 bytes more.
        const auto* typed = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        const auto checksum = std::uint32_t(crc32(0, typed, uInt(length + 4)));
        for (std::size_t byte = 0; byte < 4; ++byte) {
            png[at + 8 + length + byte] = char(checksum >> (24 - 8 * byte));
        }
        at += frame + length;
    }
    return png;
}

/// As a download's check and a texture's decoding read it, at full size and scaled.
void decode_as_shown(TestApp& game, std::string_view name, const std::string& bytes) {
    // A picture that passes the check for wholeness must also tell its size. One that fails is
    // decoded all the same: no bitmap is a fair answer, but one that comes out must have a
    // plausible size.
    const ImageCodec& codec = game.engine.codec;
    if (is_whole_picture(codec, name, bytes)) {
        EXPECT_TRUE(codec.size_of(bytes)) << name;
    }
    for (const PixelSize at_least : {PixelSize{}, PixelSize{16, 16}}) {
        if (const auto bitmap = codec.decode(bytes, {.at_least = at_least})) {
            EXPECT_TRUE(is_plausible(bitmap->size));
        }
    }
}

void read_png(TestApp& game, StandInServer&, const std::string& text) {
    decode_as_shown(game, "picture.png", text);
    decode_as_shown(game, "picture.png", with_right_checksums(text));
}

void read_jpeg(TestApp& game, StandInServer&, const std::string& text) {
    decode_as_shown(game, "picture.jpg", text);
}

std::string small_jpeg() {
    return progressive_jpeg(40, 24);
}

}  // namespace

const std::vector<Reader>& readers() {
    // Words are split at spaces, so the JSON value among them is written without any. Only the
    // last row gives a `good_input`, and the others leave it null. The two sources without a
    // leading slash count as files.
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
        {"png", "/pictures/ad_close-hd.png", "IHDR IDAT IEND PLTE tRNS iCCP acTL fcTL", read_png},
        {"jpeg", "poster.jpg", "\xFF\xC2 \xFF\xDA \xFF\xC4 \xFF\xDB \xFF\xDD \xFF\xD9", read_jpeg,
         small_jpeg},
    };
    return table;
}

}  // namespace fornelo
