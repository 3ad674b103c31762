/*
 * Lays a cover over the running game and shows one page at a time on it: the list of panels or a
 * chosen panel. Both go through new_page, which replaces the old page and returns the scrolling
 * content to fill. The console below stays across pages and shows info events and printed lines.
 * The context made in the constructor is shared by all panels, so what one changes there is met by
 * the next.
 */
#include "panels/panel_harness.h"

#include "engine/display/shapes.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_view.h"
#include "panels/lib_ads_settings_test.h"

namespace fornelo {
namespace {

constexpr double heading_height = 36;
constexpr double console_height = 120;
constexpr Vec2 column_position{85, 25};
constexpr Color wall = Color::from_bytes(58, 68, 84);

}  // namespace

PanelHarness::PanelHarness(Parent parent, App& app)
    : Group(parent),
      context_{app.frame(), app.mivora_settings(), app.advertising().adapters,
               app.advertising().lib_ads,
               lib_ads_settings_test(app.frame().mivora_settings.targetPlatform)},
      console_(app.frame(), *this) {
    Frame& frame = context_.frame;

    // The panels' Init buttons are to start the library and its adapters.
    context_.lib_ads.startup.autoinit(false);
    engine().audio.stop(sound_channels::bgMusic);

    // Keeps touches from reaching the game underneath.
    add<Rect>(
        {.size = frame.layout.visible.size(), .position = Screen::centre, .fill = Color::black()})
        .swallow_touches();
    // new_page leaves this same height free at the bottom of the window.
    console_.start({.height = console_height, .font_size = 7});
    engine().events.listen<InfoEvent>(*this, [this](const InfoEvent& event) {
        console_.print("info_event " + json::dump(event.fields), {1, 1, 0});
    });
    frame.overlays.open(*this, [this](const KeyEvent& key) {
        if (is_back_key_down(key, context_.frame.device())) {
            show_list();
        }
    });
    show_list();
}

Group& PanelHarness::new_page(const std::string& heading) {
    const Box& screen = context_.frame.layout.visible;
    // With a visible area from 0 to 480, the window runs from 36 to 360.
    const Box window{screen.left, screen.top + heading_height, screen.right,
                     screen.bottom - console_height};
    page_.remove();
    page_ = add<Group>();
    page_->add<Rect>({.size = window.size(), .position = window.centre(), .fill = wall});
    page_->add<PushButton>({.size = {screen.width(), heading_height},
                            .position = {screen.left, screen.top},
                            .anchor = anchors::top_left,
                            .label = heading,
                            .font = Font::bold,
                            .onRelease = [this] { show_list(); }});
    // The caller fills this content, which lasts until the next call removes the page.
    return page_->add<ScrollView>({.frame = window}).content();
}

void PanelHarness::show_list() {
    PanelSection modules{};
    for (const std::string& module : test_panel_names()) {
        // The name is captured by value, because the row is pressed long after the loop has ended.
        modules.rows.emplace_back(module, [this, module] { show_panel(module); });
    }
    build_column(new_page("Test panels"), column_position, {.sections = {modules}, .step = 34});
}

void PanelHarness::show_panel(const std::string& module) {
    test(module, context_, new_page("< " + module), column_position);
}

}  // namespace fornelo
