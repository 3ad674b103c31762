/*
 * Shows a sum, takes digits from its own keypad and compares them with the answer. The digits live
 * only in input_text_, which type edits and check_answer reads back. Using one of the three
 * buttons clears enabled_, which blocks new presses on keys and buttons alike; only refuse sets it
 * again, after its shake, since accept and cancel end in destruction. The back key bypasses
 * enabled_ and closes the dialog at once.
 */
#include "toolkit/gate/gate_dialog.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "toolkit/gate/age_gate.h"

namespace fornelo {
namespace {

constexpr Color question_color = Color::from_bytes(59, 59, 59);
constexpr Color input_color = Color::from_bytes(161, 161, 161);
constexpr Color right_color = Color::from_bytes(150, 216, 126);
constexpr Color wrong_color{1, 0, 0};

constexpr Size key_size{58, 30};
// Enough for each sum: the hard mode stays below 50 and never repeats a number, so it can't exceed
// 49 + 48 = 97.
constexpr std::size_t max_digits = 2;
constexpr Millis success_delay = 1000;

std::string picture(const std::string& name) {
    return "images/parental_gate/" + name + ".png";
}

}  // namespace

GateDialog::GateDialog(Parent parent, const Frame& frame, GateOptions options)
    : ManagedObject(parent, frame),
      options_(std::move(options)),
      sum_(GateSum::draw(frame.runtime.random, frame.mivora_settings.parental_gate_mode)) {
    log_("{} + {} = {}", sum_.first, sum_.second, sum_.answer());
    frame.overlays.open(*this, [this](const KeyEvent& key) { on_key(key); });
    set_position(Screen::centre);

    // The fog is wider than the screen, so that the shake does not uncover an edge.
    const Box& visible = frame.layout.visible;
    // Twenty more in width is ten on each side, twice the largest swing of the shake in refuse.
    back_.add<Rect>({.size = {visible.width() + 20, visible.height()}, .fill = Color::black(0.35)})
        .swallow_touches();
    back_.add<Image>(picture("bg"), Size{183, 265});
    add_heading();
    add_question();
    add_keypad();
    add_button("cancel", {85, 30}, {-42.5, 110}, &GateDialog::cancel);
    add_button("continue", {85, 30}, {42.5, 110}, &GateDialog::check_answer);
    add_button("cancel_big", {41, 41}, {83, -115}, &GateDialog::cancel);
}

void GateDialog::add_heading() {
    add_age_gate_animation(front_, {-44, -97});
    const auto add_title = [this](double y, Color color) {
        front_.add<Text>({.text = "FOR\nPARENTS",
                          .font = Font::bold,
                          .font_size = 13,
                          .color = color,
                          .position = {32, y},
                          .align = Text::Align::centre});
    };
    // The black copy goes in first and one unit lower, so it shows as a shadow under the white
    // one.
    add_title(-94.5, Color::black());
    add_title(-95.5, Color::white());
}

void GateDialog::add_question() {
    constexpr double room_for_input = 17;
    Text::Options style{
        .font = Font::bold, .font_size = 25, .position = {0, -50}, .anchor = anchors::centre_left};
    text_ = front_.add<Text>(style);
    text_->set_text(fmt::format("{} + {} = ", sum_.first, sum_.second));
    // The width counts only once the text is set. A question 100 wide starts at -50 - 17 = -67 and
    // the input at 33, so the pair looks centred with digits in place.
    text_->x = -text_->width() / 2 - room_for_input;
    input_text_ = front_.add<Text>(style);
    input_text_->x = text_->x + text_->width();
    colour_texts(question_color, input_color);
}

void GateDialog::add_keypad() {
    // The null leaves a gap in the last row, which puts "0" under "8" and "back" under "9".
    constexpr const char* rows[][3] = {
        {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {nullptr, "0", "back"}};
    constexpr Vec2 first_key{-58, -14};
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        for (std::size_t column = 0; column < std::size(rows[row]); ++column) {
            if (const char* key = rows[row][column]) {
                // The "back" key, in row 3 and column 2, lands at -58 + 116 = 58 across and -14 +
                // 90 = 76 down.
                add_key(key, first_key + Vec2{column * key_size.width, row * key_size.height});
            }
        }
    }
}

void GateDialog::add_key(const std::string& key, Vec2 position) {
    // The name has to differ for each key, because add_group returns the existing group for a name
    // that is taken.
    Group& group = add_group("button_" + key, "middle");
    group.set_position(position);
    auto& inactive =
        group.add<Image>(picture(key == "back" ? "button_back" : "button_inactive"), key_size);
    auto& active = group.add<Image>(picture("button_active"), key_size);
    active.visible = false;
    group.add<Image>(picture(key), key_size);

    // A key is typed on lifting the finger, and only if it still has the focus. Sliding off gives
    // the focus up, and sliding back does not regain it, as only a new touch takes it.
    group.on_touch([this, key, &group, &active, &inactive](const TouchEvent& touch) {
        if (enabled_ && touch.began()) {
            group.take_focus();
        } else if (touch.moved() && !group.content_bounds().contains(touch.position)) {
            group.release_focus();
        } else if (touch.is_over() && group.has_focus()) {
            group.release_focus();
            if (touch.ended()) {
                type(key);
            }
        }
        // Set after each event, so the face follows the focus, whichever branch ran.
        active.visible = group.has_focus();
        inactive.visible = !active.visible;
        return true;
    });
}

void GateDialog::add_button(const std::string& image, Size size, Vec2 position,
                            void (GateDialog::*action)()) {
    auto& button = front_.add<Image>(picture(image), size, position);
    button.on_touch([this, &button, action](const TouchEvent& touch) {
        if (enabled_ && touch.began()) {
            // Tested again on release, since another button may have been used after this one was
            // pressed.
            button.take_focus();
        } else if (enabled_ && button.is_released_inside(touch)) {
            // Cleared before the action, so a second tap can't run it again while the dialog
            // shakes or waits to close.
            enabled_ = false;
            (this->*action)();
        }
        return true;
    });
}

void GateDialog::on_key(const KeyEvent& key) {
    log_("key pressed - phase: {}, keyName: {}", to_string(key.phase), key.keyName);
    if (is_back_key_down(key, frame().device())) {
        // Neither callback is called. As timers end with their object, the back key also drops
        // success_callback if it comes in the second after a right answer.
        destroy();
    }
}

// With "12" entered, "3" changes nothing and "back" leaves "1". On an empty input "back" matches
// neither branch.
void GateDialog::type(const std::string& key) {
    std::string input = input_text_->text();
    if (key == "back" && !input.empty()) {
        input.pop_back();
    } else if (key != "back" && input.size() < max_digits) {
        input += key;
    }
    input_text_->set_text(input);
}

void GateDialog::check_answer() {
    const std::string& input = input_text_->text();
    // The test for empty has to come first, since std::stoi throws on an empty string. A leading
    // zero does no harm: "09" counts as 9.
    if (!input.empty() && std::stoi(input) == sum_.answer()) {
        accept();
    } else {
        refuse();
    }
}

void GateDialog::accept() {
    log_("SUCCESS");
    colour_texts(right_color, right_color);
    // The green texts stay for a second with the buttons blocked; the callback then runs while the
    // dialog still exists.
    timer = after(success_delay, [this] {
        if (options_.success_callback) {
            options_.success_callback();
        }
        destroy();
    });
}

void GateDialog::refuse() {
    log_("WRONG");
    colour_texts(wrong_color, wrong_color);
    // Runs with the last step, so the wrong number stays red and input stays blocked for the whole
    // shake of 40 + 80 + 80 + 70 + 70 + 40 = 380 ms.
    const auto ask_again = [this] {
        enabled_ = true;
        colour_texts(question_color, input_color);
        input_text_->set_text("");
    };
    // The steps are absolute positions around the point where the constructor put the dialog; if
    // that moves, this has to move with it.
    constexpr double rest = Screen::centre.x;
    transition = tween_steps({{.time = 40, .x = rest - 5},
                              {.time = 80, .x = rest + 5},
                              {.time = 80, .x = rest - 5},
                              {.time = 70, .x = rest + 3},
                              {.time = 70, .x = rest - 3},
                              {.time = 40, .x = rest, .on_complete = ask_again}});
}

void GateDialog::cancel() {
    log_("FAILED");
    if (options_.fail_callback) {
        options_.fail_callback();
    }
    destroy();
}

void GateDialog::colour_texts(Color question, Color input) {
    text_->color = question;
    input_text_->color = input;
}

}  // namespace fornelo
