#include "native/stand_in/ad_card.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"

namespace fornelo {
namespace {

Group& add_card(Group& stage, const std::string& provider) {
    constexpr Color wall = Color::from_bytes(38, 48, 66);
    constexpr Color paper = Color::from_bytes(240, 243, 248);
    // A full-screen ad takes the finger from the game, as on a phone.
    stage.engine().touches.cancel();
    auto& card = stage.add<Group>(Screen::centre);
    card.add<Rect>({.size = stage.engine().screen.visible().size(), .fill = wall})
        .swallow_touches();
    card.add<Rect>({.size = {250, 140}, .fill = paper, .corner_radius = 14});
    const auto add_line = [&](const std::string& text, Font font, double size, double y) {
        card.add<Text>(
            {.text = text, .font = font, .font_size = size, .color = wall, .position = {0, y}});
    };
    add_line("Stand-in ad", Font::bold, 24, -32);
    add_line(provider, Font::regular, 18, 4);
    add_line("It closes by itself.", Font::regular, 12, 38);
    stage.engine().keys.listen(card, [](const KeyEvent&) { return true; });
    return card;
}

}  // namespace

void show_ad_cards(Group& stage, AdCover& cover) {
    cover.listen(stage, [&stage, card = Handle<Group>()](const std::string& provider) mutable {
        // The old card goes first, so two openings in a row leave one card, not two.
        card.remove();
        if (!provider.empty()) {
            card = add_card(stage, provider);
        }
    });
}

}  // namespace fornelo
