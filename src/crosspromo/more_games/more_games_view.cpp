/*
 * Builds the screen once, then fills its grid when the store can deliver a list. If `load` returns
 * nothing, loading dots appear and a timer asks the store every half second whether list and icons
 * are there; success leads back to `generate`, and running out of checks leads to the list among
 * the resources. A tap on a tile plays a bounce, logs the game and puts the parental gate before
 * its store page.
 */
#include "crosspromo/more_games/more_games_view.h"

#include "crosspromo/effects.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "frame/server_names.h"
#include "toolkit/lib_loading.h"

namespace fornelo {
namespace {

constexpr Millis check_interval = 500;
constexpr int checkRetries = 20;

Bounce close_wobble() {
    // One axis grows while the other shrinks, and both end at 1, so the button is left at its own
    // size.
    return {.times = {100, 280.0 / 3, 260.0 / 3, 80, 200.0 / 3},
            .scales_x = {1.1025, 32.0 / 35, 1.0815, 14.0 / 15, 1},
            .scales_y = {19.0 / 21, 1.092, 97.0 / 105, 1.071, 1}};
}

}  // namespace

MoreGamesView::MoreGamesView(Parent parent, const Frame& frame, ParentalGate& parental_gate,
                             Logger log, GamesStore& store)
    : FullScreenView(parent, frame, std::move(log)), parental_gate_(parental_gate), store_(store) {
    // The scroll view must exist before `generate`, which puts dots and tiles into it. The header
    // follows the scroll view because its band, 53 units high, overlaps the scrolling area, which
    // starts at 48, by 5.
    add_background();
    add_scroll_view();
    add_header();
    generate();
}

void MoreGamesView::add_background() {
    constexpr double tile = 128;
    auto& bg = add<Image>("cross_v3/pattern.png", screen_.size(), screen_.centre());
    // The scale is the share of the screen that one tile takes: on a width of 320 it is 128 / 320
    // = 0.4, which gives two and a half tiles across.
    bg.fill.scale = {tile / screen_.width(), tile / screen_.height()};
}

void MoreGamesView::add_scroll_view() {
    constexpr double top = 48;
    constexpr double title_y = 40;
    constexpr double title_indent = 20;
    icons_menu_ = &add<ScrollView>(
        {.frame = {screen_.left, screen_.top + notch_ + top, screen_.right, screen_.bottom},
         .bounce = false});

    constexpr Size console_size{30, 28};
    // A cell is given by its centre, so half the scaled tile is taken off to line the title up
    // with the left edge of the first column.
    const double first_tile_left = grid_.cell(0).x - Grid::tile_size.width * grid_.icon_scale() / 2;
    const Vec2 console{first_tile_left + console_size.width / 2, title_y};
    Group& content = icons_menu_->content();
    content.add<Image>("cross_v3/console_icon.png", console_size, console);
    content.add<Text>({.text = "More Mivora games!",
                       .font = Font::rounded,
                       .font_size = 13,
                       .position = console + Vec2{title_indent, 0},
                       .anchor = anchors::centre_left});
}

void MoreGamesView::add_header() {
    constexpr double height = 53;
    constexpr double shadow_lift = 3;  // The band's lowest part is its shadow.
    // It reaches up under a notch, and holds its buttons below it.
    const Box band{screen_.left, screen_.top, screen_.right, screen_.top + notch_ + height};
    const double y = band.bottom - height / 2 - shadow_lift;
    add<Image>("cross_v3/white_bg.png", band.size(), band.centre());
    add<Image>("cross_v3/mivora.png", Size{70, 40}, Vec2{band.left + grid_.cell(0).x, y});

    constexpr Size close_size{38, 38};
    constexpr double margin = 10;
    const double close_x =
        band.right - margin - close_size.width / 2 - frame().layout.get_safe_offset();
    close_by(add<Image>("cross_v3/close_button.png", close_size, Vec2{close_x, y}), close_wobble());
}

// Runs from the constructor and again after each successful wait. `is_complete` does not look at
// the list's age, so `load` may still return nothing then, and the wait starts over from 0 with
// the same dots.
void MoreGamesView::generate() {
    if (const auto list = store_.load()) {
        create_cross_slider(*list, Directory::documents);
        return;
    }
    if (!loading_image_) {
        loading_image_ = new_loading_dots(icons_menu_->content(), frame());
        loading_image_->set_position({screen_.width() / 2, grid_.cell(0).y});
    }
    current_check_ = 0;
    download_check_timer_ = every(check_interval, [this] { check_download(); });
    // The empty list adds no tiles and keeps the dots, but it sets the scroll height and, through
    // `mark_seen`, puts out the button's badge.
    create_cross_slider({}, Directory::documents);
}

void MoreGamesView::check_download() {
    const bool downloaded = store_.is_complete();
    log_("downloaded: {}", downloaded);
    log_("checkRetries: {}", checkRetries);
    log_("currentCheck: {}", current_check_);
    ++current_check_;
    if (downloaded) {
        // The timer is cancelled before `generate`, which may start a new one in the same slot;
        // the other way round, the new wait would be stopped.
        download_check_timer_.cancel();
        generate();
    } else if (current_check_ == checkRetries) {
        download_check_timer_.cancel();
        // The twentieth check comes after 20 * 500 ms. Without a list for this target the dots
        // stay.
        if (const auto list = store_.fallback_list()) {
            log_("using resource images from local cross dir");
            create_cross_slider(*list, Directory::resources);
        }
    }
}

void MoreGamesView::create_cross_slider(const GamesList& list, Directory directory) {
    constexpr double bottom_margin = 35;
    log_("#games:{}", list.games.size());
    if (!list.games.empty()) {
        log_("create_cross_slider");
        loading_image_.remove();
    }
    for (std::size_t index = 0; index < list.games.size(); ++index) {
        add_game(list.games[index], grid_.cell(index), directory);
    }
    // The height is taken after the tiles are added, so that it includes the last row.
    icons_menu_->set_scroll_height(icons_menu_->content_height() + bottom_margin);
    store_.mark_seen(list);
}

void MoreGamesView::add_game(const ListedGame& game, Vec2 position, Directory directory) {
    // From the tile's centre this is 43.2 to the right and 58.5 up, just inside the top right
    // corner.
    constexpr Vec2 corner = Vec2{Grid::tile_size.width, -Grid::tile_size.height} * 0.45;
    Group& tile = icons_menu_->content().add<Group>(position);
    tile.set_scale(grid_.icon_scale());

    // Pictures of the resources lie in a folder of their own, while downloaded ones are found by
    // their bare name.
    const std::string folder = directory == Directory::resources ? "cross_v3/" : "";
    add_picture(tile, folder + std::string(last_segment(game.url_icon)), Grid::tile_size, directory,
                &pictures_);
    if (game.is_new) {
        tile.add<Image>("cross_v3/new_big.png", Size{36, 36}, corner);
    } else {
        tile.add<Image>("cross_v3/download_button.png", Size{30, 30}, corner);
    }
    // The game is captured by value because the list it comes from is gone once `generate` or
    // `check_download` returns.
    tile.on_touch(
        [this, &tile, game](const TouchEvent& event) { return touch(event, tile, game); });
}

bool MoreGamesView::touch(const TouchEvent& event, Group& tile, const ListedGame& game) {
    if (!enabled()) {
        return true;
    }
    // A drag is handed to the scroll view, so that scrolling with a finger on a tile does not end
    // as a tap.
    if (event.moved() && ScrollView::is_drag(event)) {
        icons_menu_->take_focus(event);
    } else if (event.ended()) {
        const double scale = grid_.icon_scale();
        // The tile rests at the grid's scale, not at 1, so each step is multiplied by it: at 0.625
        // the bounce ends at 0.625 again.
        play_press(tile, {.times = {80, 100, 80},
                          .scales = {0.9 * scale, 1.05 * scale, scale},
                          .callback = [this, game] { offer_store(game); }});
    }
    return true;
}

void MoreGamesView::offer_store(const ListedGame& game) {
    // Logged before the gate, so it counts taps, not visits to the store.
    frame().utils.analytics.logEvent("crosspromo_v3", {{"app_name", game.app_name}});
    const auto open_store = [this, url_store = game.url_store] {
        if (!url_store.empty()) {
            frame().runtime.device.open_url("https://" + url_store);
        }
    };
    parental_gate_.show_dialog(*this, {.success_callback = open_store});
}

}  // namespace fornelo
