#pragma once

#include <set>
#include <string>

#include "support/test_app.h"

namespace fornelo {

/// Plays the game at random. The same seed on the same game gives the same events.
class Monkey {
public:
    Monkey(TestApp& game, std::uint64_t seed);

    /// So many events: taps, double taps, drags, back keys, absences and waits.
    void play(int events);

    /// Plays on until the menu lies open and its button has led into the kitchen again.
    /// False when it finds no way: the game is stuck.
    bool finds_the_menu();

    /// The names of the screens that it has come upon.
    const std::set<std::string>& screens() const { return screens_; }

private:
    void act();
    void tap();
    void double_tap();
    void drag();
    void hold();
    void go_on();
    void press_back();
    void go_away();
    void wait();
    void be_clever();

    /// Mostly a point on something that listens to touches, now and then any.
    Vec2 aim();
    Vec2 point_in(const Box& box);
    void solve_gate();
    void look();

    TestApp& game_;
    Random random_;
    std::set<std::string> screens_;
    int events_ = 0;
};

}  // namespace fornelo
