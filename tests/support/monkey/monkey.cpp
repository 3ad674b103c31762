/*
 * Plays by drawing one action for each event from a weighted table, and touches get their points
 * from `aim`. `play` has `look` note the screens at every tenth event, while `finds_the_menu` acts
 * without looking. All choices come from one seeded generator, so an added, dropped or moved draw
 * changes everything after it for a given seed.
 */
#include "support/monkey/monkey.h"

#include <cstdio>

#include "support/puzzle_player.h"
#include "support/slicer_player.h"

namespace fornelo {
namespace {

/// A screen, and the end of the name of something that only it shows.
constexpr std::pair<const char*, std::string_view> landmarks[] = {
    {"menu", "menu/button_start.png"},
    {"kitchen", "button_next_11.png"},
    {"oven", "scene-2_bg.png"},
    {"table", "button_pizza-slicer_11.png"},
    {"slicer", "minigame_osd.png"},
    {"puzzle", "window_main_1.png"},
    {"cup", "game_cup.png"},
    {"exit question", "pop_up_small.png"},
    {"gate", "parental_gate/bg.png"},
    {"notice", "gdpr_notice/cancel.png"},
    {"more games", "cross_v3/close_button.png"},
    {"carousel", "cross_icon/xp_cancel.png"},
    {"house ad", "ad_close.png"},
    {"network ad", "Stand-in ad"},
    {"rate dialog", "rate/star.png"},
    {"debug drawer", "Win popup"},
};

// Lists a group before what it holds, in the order of the children. A child that is hidden or
// takes no touches is passed over with everything inside it.
void collect_listeners(const Group& group, std::vector<const DisplayObject*>& found) {
    for (const DisplayObject* child : group.children()) {
        if (!child->visible || !child->touchable) {
            continue;
        }
        if (child->touch_listener_count() > 0) {
            found.push_back(child);
        }
        if (const auto* inner = dynamic_cast<const Group*>(child)) {
            collect_listeners(*inner, found);
        }
    }
}

}  // namespace

Monkey::Monkey(TestApp& game, std::uint64_t seed) : game_(game) {
    // As on a slow device, replies and pictures come a few frames after they could.
    constexpr int most_frames_late = 3;
    random_.seed(seed);
    // The delays come from the same seed, so that they repeat along with the events.
    game_.engine.hold_results(seed, most_frames_late);
}

void Monkey::play(int events) {
    constexpr int events_a_look = 10;
    for (int event = 0; event < events; ++event) {
        act();
        // The count goes on from call to call, so playing one event at a time still brings a look
        // at every tenth.
        if (++events_ % events_a_look == 0) {
            look();
        }
    }
}

// Being outside the menu is not enough: the menu must be the scene at some event, and another
// scene at a later one.
bool Monkey::finds_the_menu() {
    constexpr int patience = 20'000;
    bool was_in_menu = false;
    for (int event = 0; event < patience; ++event) {
        if (game_.scene() == "menu") {
            was_in_menu = true;
        } else if (was_in_menu) {
            return true;
        }
        act();
    }
    return false;
}

void Monkey::act() {
    // The shares add up to 1000, so every draw from 0 to 999 finds an action. A draw of 600 is 47
    // after the first share and falls below zero at the second, which makes it a double tap.
    constexpr std::pair<int, void (Monkey::*)()> per_thousand[] = {
        {553, &Monkey::tap},    {120, &Monkey::double_tap}, {140, &Monkey::drag},
        {60, &Monkey::hold},    {25, &Monkey::go_on},       {20, &Monkey::press_back},
        {12, &Monkey::go_away}, {60, &Monkey::wait},        {10, &Monkey::be_clever},
    };
    int draw = random_.between(0, 999);
    for (const auto& [share, action] : per_thousand) {
        draw -= share;
        if (draw < 0) {
            return (this->*action)();
        }
    }
}

void Monkey::tap() {
    game_.tap(aim());
}

void Monkey::double_tap() {
    const Vec2 point = aim();
    game_.down(point);
    game_.up(point);
    game_.wait(random_.between(0, 2) * Rig::frame_time);
    // The second may fall on another button in the same frame.
    game_.tap(random_.coin() ? point : aim());
}

void Monkey::drag() {
    const Vec2 from = aim();
    const Vec2 to = aim();
    game_.drag(from, to, random_.between(1, 3));
}

/// Leaves the finger down, or moves or lifts one that was left so.
void Monkey::hold() {
    // `down` stands here twice, so half of the picks put a finger down. A move or a lift may also
    // come when no finger is down.
    constexpr void (Rig::*phases[])(Vec2) = {&Rig::down, &Rig::down, &Rig::move, &Rig::up};
    const auto phase = random_.pick(phases);
    (game_.*phase)(aim());
}

/// Among so many ingredients, chance alone would seldom get to the end of a pizza.
void Monkey::go_on() {
    constexpr Millis button_time = 400;
    // Only the first of these that shows is tapped, so a question with an OK button is answered
    // before the kitchen moves on.
    for (const char* name : {"button_ok.png", "button_next_11.png", "button_home_11.png"}) {
        if (game_.shows(name)) {
            game_.tap(name);
            return game_.wait(button_time);
        }
    }
}

void Monkey::press_back() {
    game_.back();
}

void Monkey::go_away() {
    // From no time at all to about five weeks, and one step back of 25 hours, as if the clock had
    // been changed meanwhile.
    constexpr Seconds absences[] = {0, 5, 200, 1000, 90'000, 3'000'000, -90'000};
    game_.suspend();
    game_.skip(random_.pick(absences));
    // One frame runs while the game is suspended.
    game_.next_frame();
    game_.resume();
}

void Monkey::wait() {
    constexpr Millis pauses[] = {50, 50, 100, 100, 200, 300, 500, 1500};
    game_.wait(random_.pick(pauses));
}

/// Does what chance alone would not: the grown-up's sum, the puzzle, a run of good cuts.
void Monkey::be_clever() {
    constexpr std::size_t tiles_of_small_puzzle = 5;
    constexpr Millis cutting_time = 3000;
    if (game_.shows("images/parental_gate/bg.png")) {
        solve_gate();
    } else if (game_.shows("minigame_osd.png")) {
        const Millis end = game_.now() + cutting_time;
        cut_pizzas_until(game_, [&] { return game_.now() >= end; });
    } else if (puzzle_tiles(game_).size() == tiles_of_small_puzzle) {
        try {
            solve_puzzle(game_);
        } catch (const std::exception&) {
            // Tiles on the move can't be read as a board. It will try again.
        }
    }
}

void Monkey::solve_gate() {
    // Taps every key of that name that is on screen and does nothing when there is none, so a gate
    // that closes in between does no harm.
    const auto press = [this](const std::string& key) {
        for (const Seen& seen : game_.all("images/parental_gate/" + key + ".png")) {
            game_.tap(seen.centre());
        }
    };
    for (const Seen& seen : game_.objects()) {
        int first = 0;
        int second = 0;
        // Names that don't begin with two numbers and a plus between them give fewer than two and
        // are passed over.
        if (std::sscanf(seen.name.c_str(), "%2d + %2d =", &first, &second) == 2) {
            // Chance taps may have typed digits already, and these take back up to two.
            for (const char* key : {"back", "back"}) {
                press(key);
            }
            for (const char digit : std::to_string(first + second)) {
                press({digit});
            }
            // Stops at the first sum, since the list of objects was taken before the taps.
            return press("continue");
        }
    }
}

Vec2 Monkey::aim() {
    constexpr int topmost = 6;
    const Box screen = game_.engine.screen.visible();
    std::vector<const DisplayObject*> listeners;
    collect_listeners(game_.engine.root, listeners);
    // One aim in five goes anywhere on the screen, and so does every aim when nothing listens.
    if (listeners.empty() || random_.between(0, 4) == 0) {
        return point_in(screen);
    }
    const int last = static_cast<int>(listeners.size()) - 1;
    // A third of the other aims keep to the last seven listeners, where a popup's buttons would
    // be: with 20 listeners, numbers 13 to 19. The rest choose among all.
    const int first = random_.between(0, 2) == 0 ? std::max(0, last - topmost) : 0;
    const Vec2 point = point_in(listeners[random_.between(first, last)]->content_bounds());
    // A listener may lie partly or wholly off the screen, where no finger could reach it.
    return screen.contains(point) ? point : point_in(screen);
}

Vec2 Monkey::point_in(const Box& box) {
    return {random_.real(box.left, box.right), random_.real(box.top, box.bottom)};
}

void Monkey::look() {
    constexpr int looks_a_drawing = 5;
    for (const Seen& seen : game_.objects()) {
        for (const auto& [screen, landmark] : landmarks) {
            if (seen.name.ends_with(landmark)) {
                screens_.insert(screen);
            }
        }
    }
    // Drawing is built in about one look of five, but the number is drawn in each.
    if (random_.between(1, looks_a_drawing) == 1) {
        game_.painter.build(game_.renderer.size());
    }
    // Keeps the journal from growing all through a long run.
    game_.journal.entries.clear();
}

}  // namespace fornelo
