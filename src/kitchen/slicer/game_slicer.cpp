/*
 * Runs one round of the game, from a demo cut through play and pauses to the win. Throws follow
 * each other by a timer; swipes reach the blade through the backdrop, and the playfield reports
 * points through a callback into update_score, which moves the meter, shows a new level or ends
 * the round. The state decides what counts: swipes are passed on and points added only while it is
 * playing. Help pauses the round, whereas the exit popup leaves the state as it is.
 */
#include "kitchen/slicer/game_slicer.h"

#include "engine/engine.h"
#include "frame/sound_channels.h"
#include "kitchen/slicer/blade.h"
#include "kitchen/slicer/gauges.h"

namespace fornelo::game_slicer {
namespace {

constexpr auto applause_sound = "applause";

constexpr Millis demo_time_before_cut = 1000;
constexpr Millis demo_time_after_cut = 1500;
constexpr Vec2 demo_half_swipe{-100, 100};
constexpr Millis celebration_time = 2000;

constexpr double button_margin = 25;
constexpr Box help_picture = Box::around(Screen::centre, {300, 380});
constexpr double help_close_inset = 15;

class Slicer : public MiniGame {
public:
    Slicer(Parent parent, const Toolkit& toolkit, Callback on_exit, DisplayObject& shake_target);

    void onBackButtonPressed() override;

private:
    enum class State { demo, playing, paused, won };

    // The applause plays on a channel of the engine, so without this it could outlast the game.
    void on_destroy() override { engine().audio.stop(sound_channels::slicer_applause); }
    double safe_offset() const { return frame_.layout.get_safe_offset(Orientation::portrait); }

    void create_interface();
    void create_help();
    bool on_touch_of_backdrop(const TouchEvent& touch);

    void play_demo();
    void start_playing();
    void spawn_item();
    void update_score(int points);
    void osd();
    void pause_game();
    void resume_game();
    void game_finished();
    void on_close_button();

    const Frame& frame_;
    LibUi& lib_ui_;
    State state_ = State::demo;
    Score score_;
    ItemChooser chooser_;
    TaskSlot throw_timer_;

    // Made and drawn in the order in which they are declared, bottom first: the blade cuts what
    // lies in the playfield.
    Playfield& playfield_;
    Blade& blade_ = add<Blade>(frame_.sounds, playfield_);
    Group& interface_ = add<Group>();
    Group& controls_ = interface_.add<Group>();
    Group& osd_layer_ = interface_.add<Group>();
    Group& help_ = add<Group>();

    // Handles, since their objects can be removed while the game goes on: the meter with the
    // controls at the win, a popup when it is answered.
    Handle<ScoreMeter> meter_;
    Handle<Popup> popup_;
};

Slicer::Slicer(Parent parent, const Toolkit& toolkit, Callback on_exit, DisplayObject& shake_target)
    : MiniGame(parent, toolkit.frame.layout, std::move(on_exit)),
      frame_(toolkit.frame),
      lib_ui_(toolkit.lib_ui),
      playfield_(
          add<Playfield>(frame_, shake_target, [this](int points) { update_score(points); })) {
    frame_.sounds.preload(applause_sound);
    backdrop.on_touch([this](const TouchEvent& touch) { return on_touch_of_backdrop(touch); });
    create_interface();
    create_help();
    play_demo();
}

void Slicer::create_interface() {
    const Box& visible = frame_.layout.visible;
    const double y = visible.top + button_margin + safe_offset();
    add_close_button(controls_, {visible.left + button_margin, y}, [this] { on_close_button(); });
    controls_.add<ImageButton>({.defaultSrc = "menu_help_11.png",
                                .overSrc = "menu_help_12.png",
                                .size = {44, 44},
                                .position = {visible.right - button_margin, y},
                                .onRelease = [this] {
                                    frame_.sounds.buttonSound();
                                    pause_game();
                                }});
    meter_ = controls_.add<ScoreMeter>(Vec2{Screen::centre.x, y});
    interface_.visible = false;
}

// The button sits 15 inside the top right corner of the 300 by 380 picture, which is 135 right of
// and 175 above the centre of the screen.
void Slicer::create_help() {
    help_.add<Image>("minigame_help.png", help_picture.size(), help_picture.centre());
    const Vec2 corner{help_picture.right - help_close_inset, help_picture.top + help_close_inset};
    add_close_button(help_, corner, [this] {
        frame_.sounds.buttonSound();
        resume_game();
    });
    help_.visible = false;
}

// The exit popup does not change the state, so it is tested as well. A finger that is down when
// play stops gives up the focus and the blade here, at its next touch event.
bool Slicer::on_touch_of_backdrop(const TouchEvent& touch) {
    if (state_ != State::playing || popup_) {
        backdrop.release_focus();
        blade_.lift();
        return true;
    }
    // With the focus, a swipe that strays over a button is not broken off.
    backdrop.take_focus();
    blade_.on_swipe(touch);
    return true;
}

// With physics paused, the pizza hangs still for a second. Physics must run again before the
// slash, so that the halves can fly apart. The swipe goes from the upper right of the centre to
// the lower left, and its points do not count, since the state is still demo.
void Slicer::play_demo() {
    engine().physics.pause();
    playfield_.place(random_pizza(engine().random), Screen::centre);
    after(demo_time_before_cut, [this] {
        engine().physics.start();
        blade_.slash(Screen::centre - demo_half_swipe, Screen::centre + demo_half_swipe);
        after(demo_time_after_cut, [this] { start_playing(); });
    });
}

void Slicer::start_playing() {
    state_ = State::playing;
    popup_.remove();
    playfield_.destroy_items();
    interface_.visible = true;
    osd();
    spawn_item();
}

// Sets its own timer again, with the speed that fits the score at that moment: 1300 ms at up to 10
// points, 1100 ms from 11. A throw that is already due keeps its time when the level changes.
void Slicer::spawn_item() {
    const SliceItem& item = chooser_.next(score_.speed(), engine().random);
    playfield_.throw_item(item, random_throw(engine().random));
    throw_timer_ = after(score_.speed().spawn_time, [this] { spawn_item(); });
}

// The state check also guards the meter, which is gone after the win. Levels are compared for any
// difference, so falling from 11 to 10 points shows level 1 again.
void Slicer::update_score(int points) {
    if (state_ != State::playing) {
        return;
    }
    const int level_before = score_.level();
    score_.add(points);
    meter_->show(score_.points(), points <= 0);
    if (score_.won()) {
        game_finished();
    } else if (score_.level() != level_before) {
        osd();
    }
}

void Slicer::osd() {
    osd_layer_.remove_children();
    osd_layer_.add<LevelIndicator>(Screen::centre - Vec2{0, safe_offset()}, score_.level());
}

void Slicer::pause_game() {
    state_ = State::paused;
    throw_timer_.pause();
    engine().physics.pause();
    interface_.visible = false;
    help_.visible = true;
}

void Slicer::resume_game() {
    state_ = State::playing;
    throw_timer_.resume();
    engine().physics.start();
    interface_.visible = true;
    help_.visible = false;
}

void Slicer::game_finished() {
    state_ = State::won;
    throw_timer_.cancel();
    // Removed, not hidden: a button that is being held would still act when it is let go.
    controls_.remove();
    // The blade's layer lies above the pieces and below the interface, so the confetti falls
    // behind the popup that follows.
    show_confetti(blade_, frame_.layout.visible.top);
    engine().audio.stop(sound_channels::slicer_applause);
    frame_.sounds.play(applause_sound, {.channel = sound_channels::slicer_applause});
    after(celebration_time, [this] {
        // The back button may have opened the exit popup during the celebration; the end popup
        // replaces it.
        popup_.remove();
        popup_ = lib_ui_.new_end_game_popup(interface_, [this] { exit_game(); });
    });
}

void Slicer::on_close_button() {
    frame_.sounds.buttonSound();
    if (frame_.mivora_settings.hide_minigame_popups) {
        exit_game();
        return;
    }
    popup_.remove();
    popup_ = lib_ui_.new_want_to_exit_popup(interface_, [this](bool yes) {
        popup_.remove();
        if (yes) {
            exit_game();
        }
    });
}

// An open popup comes first, then the help; otherwise the button acts like the close button, with
// its sound and its setting.
void Slicer::onBackButtonPressed() {
    if (popup_) {
        popup_->onBackButtonPressed();
    } else if (state_ == State::paused) {
        resume_game();
    } else {
        on_close_button();
    }
}

}  // namespace

MiniGame& startGame(Group& stage, const Toolkit& toolkit, Callback on_exit,
                    DisplayObject& shake_target) {
    Slicer& slicer = stage.add<Slicer>(toolkit, std::move(on_exit), shake_target);
    // Pieces fly past the edge of the picture, where the black bars must hide them.
    stage.insert_above(stage.engine().scenes_layer, slicer);
    return slicer;
}

}  // namespace fornelo::game_slicer
