/*
 * Shows the engine's current alert as a card and sends back the number of the button released.
 * Each change of the alerts throws the old view away and, if an alert is current, builds a new
 * one, so no state is carried from one alert to the next. The layout runs downwards: each
 * paragraph gives the y at which the next part starts.
 */
#include "host/alert_view.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/widgets/push_button.h"

namespace fornelo {
namespace {

constexpr double card_width = 270;
constexpr double padding = 16;
constexpr double gap = 10;
constexpr double button_height = 38;
// 270 - 2 * 16 = 238, shared by the paragraphs and the row of buttons.
constexpr double inner_width = card_width - 2 * padding;
constexpr Color paper = Color::from_bytes(255, 248, 234);
constexpr Color ink = Color::from_bytes(92, 46, 18);
constexpr Color accent = Color::from_bytes(36, 134, 196);

/// Adds a paragraph and gives the y below it.
double add_paragraph(Group& card, const std::string& text, Font font, double size, double top) {
    auto& paragraph = card.add<Text>({.text = text,
                                      .font = font,
                                      .font_size = size,
                                      .color = ink,
                                      .position = {0, top},
                                      .anchor = anchors::top_centre,
                                      .wrap_width = inner_width,
                                      .align = Text::Align::centre});
    return top + paragraph.height() + gap;
}

}  // namespace

AlertView::AlertView(Parent parent) : Group(parent, Screen::centre) {
    engine().alerts.changed.listen(*this, [this] {
        remove_children();
        if (const Alert* alert = engine().alerts.current()) {
            show(*alert);
        }
    });
}

void AlertView::show(const Alert& alert) {
    // Covers the visible screen and swallows touches, so that what lies beneath cannot be pressed
    // while the alert is up.
    add<Rect>({.size = engine().screen.visible().size(), .fill = Color::black(0.5)})
        .swallow_touches();

    auto& card = add<Group>();
    card.anchor_children = true;
    // Added before the texts but sized last, because its height depends on how they wrap.
    auto& sheet =
        card.add<Rect>({.anchor = anchors::top_centre, .fill = paper, .corner_radius = 14});
    double top = add_paragraph(card, alert.title, Font::bold, 17, padding);
    top = add_paragraph(card, alert.message, Font::regular, 13, top);
    add_buttons(card, alert.buttons, top + gap / 2);
    sheet.size = {card_width, top + gap / 2 + button_height + padding};
}

void AlertView::add_buttons(Group& card, const std::vector<std::string>& labels, double top) {
    // The last button has no gap after it, hence the extra gap in the sum. Two labels give (238 +
    // 10) / 2 = 124, so the buttons are 114 wide and start at -119 and 5; the second ends at 119,
    // the right edge.
    const double pitch = (inner_width + gap) / labels.size();
    // Labels count from 0 but answers from 1, so the first button answers 1.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        card.add<PushButton>(
            {.size = {pitch - gap, button_height},
             .position = {i * pitch - inner_width / 2, top},
             .anchor = anchors::top_left,
             .label = labels[i],
             .font = Font::bold,
             .fill = accent,
             .label_color = Color::white(),
             .onRelease = [this, i] { engine().alerts.answer(static_cast<int>(i) + 1); }});
    }
}

}  // namespace fornelo
