#include "kitchen/eating/eat_module.h"

#include "engine/render/draw_list.h"
#include "toolkit/touch_module.h"

namespace fornelo {
namespace {

constexpr Millis snapshot_delay = 490;
constexpr Millis greeting_time = 740;
constexpr double greeting_row = 0.4 * Layout::screenH;

// The shadow falls down and to the right, and so does the gap that a bite leaves in it.
constexpr Vec2 shadow_offset{2, 4};

struct TimedHint {
    Millis delay;
    Vec2 position;
};
constexpr TimedHint hints[] = {{0, {100, 250}}, {200, {140, 350}}, {400, {200, 300}}};

}  // namespace

EatModule::EatModule(const Kitchen& kitchen, const Pizza& pizza, Bursts& bursts)
    : kitchen_(kitchen), pizza_(pizza), bursts_(bursts) {
    log_.plain("EAT: init()");
}

void EatModule::load(Callback callback) {
    log_.plain("EAT: load()");
    greet();
    kitchen_.view.after(snapshot_delay, [this] { make_snapshot(); });
    kitchen_.view.after(greeting_time, [this, callback = std::move(callback)] {
        show_hints();
        callback();
    });
}

void EatModule::bites_toBack() {
    log_.plain("EAT: bites_toBack()");
    if (!eat_snapshot_) {
        return;
    }
    shadow_bites_.remove();
    kitchen_.pizza_group.insert(kitchen_.base_layer);
    kitchen_.pizza_group.insert(kitchen_.toppings_layer);
    eat_snapshot_.remove();
}

void EatModule::greet() {
    const Vec2 position{Screen::centre.x, kitchen_.layout.calcYBottom(greeting_row)};
    auto& greeting = kitchen_.effects_layer.add<Image>("mmm.png", Size{171, 134}, position);
    greeting.set_scale(0.001);
    greeting.tween_steps(
        {{.time = 300, .scale = 1.1}, {.time = 100, .scale = 0.95}, {.time = 50, .scale = 1}});
    greeting.after(greeting_time, [&greeting] { greeting.remove(); });
}

// The steam stays outside in the pizza's group, for the snapshot would freeze it.
void EatModule::make_snapshot() {
    eat_snapshot_ =
        kitchen_.game_root.add<Snapshot>(kitchen_.layout.visible.size(), Screen::centre);
    kitchen_.game_root.insert_below(kitchen_.pizza_group, *eat_snapshot_);

    auto& content = eat_snapshot_->add<Group>(-Screen::centre);
    content.insert(kitchen_.base_layer);
    content.insert(kitchen_.toppings_layer);
    bites_ = content.add<Group>();

    // Above the shadow and below the dough, these erase the shadow alone.
    shadow_bites_ = kitchen_.base_layer.add<Group>();
    shadow_bites_->to_back();
    pizza_.shadow().to_back();

    eat_snapshot_->on_touch([this](const TouchEvent& touch) {
        on_eat_touch(touch);
        return true;
    });
    kitchen_.frame.runtime.events.listen<SystemEvent>(
        *eat_snapshot_, [this](const SystemEvent& event) { eat_module_on_system_event(event); });
}

void EatModule::show_hints() {
    Group& layer = kitchen_.interface_layer;
    for (const TimedHint& hint : hints) {
        layer.after(hint.delay,
                    [&layer, &hint] { touch_module::start(layer, {.position = hint.position}); });
    }
}

void EatModule::on_eat_touch(const TouchEvent& touch) {
    if (touch.began()) {
        kitchen_.sounds.eatSound();
        bite(touch.position);
        bursts_.crumbs(touch.position);
    }
}

// The bitten piece's shadow goes too, or eaten crust would leave a dark ring on the plate. Its
// picture is the bite blurred as the dough's shadow is, so that it takes no shadow of what is left.
void EatModule::bite(Vec2 position) {
    log_.plain("EAT: bite()");
    bites_->add<Image>("eat_shape.png", Size{40, 33}, position).blend = Blend::erase;
    shadow_bites_->add<Image>("eat_shadow.png", Size{76, 70}, position + shadow_offset).blend =
        Blend::erase;
    eat_snapshot_->invalidate();
}

// The snapshot's texture may have been lost while the app was in the background.
void EatModule::eat_module_on_system_event(const SystemEvent& event) {
    log_.plain("EAT: eat_module_on_system_event: {}", to_string(event.type));
    if (event.type == SystemEvent::Type::applicationResume) {
        log_.plain("EAT: invalidate snapshot");
        eat_snapshot_->invalidate();
    }
}

}  // namespace fornelo
