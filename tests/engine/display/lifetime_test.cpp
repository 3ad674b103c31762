#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

class Noting : public Group {
public:
    Noting(Parent parent, std::vector<std::string>& notes, std::string name)
        : Group(parent), notes_(notes), name_(std::move(name)) {}

private:
    void on_destroy() override {
        notes_.push_back(fmt::format("{} with {}", name_, child_count()));
        remove();
    }

    std::vector<std::string>& notes_;
    std::string name_;
};

TEST(DisplayLifetime, RemovingEndsAllThatIsBoundToTheObjectAndItsChildren) {
    TestEngine rig;
    const Stats before = rig.stats();
    auto& group = rig.engine.stage.add<Group>();
    auto& child = group.add<Rect>({.size = {900, 900}});
    const Handle handle(child);
    const Callback never = [] { ADD_FAILURE(); };
    child.after(10, never);
    child.every_frame(never);
    child.tween({.time = 10, .x = 1, .on_complete = never});
    child.on_touch([&](const TouchEvent&) { return never(), true; });

    group.remove();
    group.remove();
    child.remove();

    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->remove(), std::logic_error);
    EXPECT_EQ(rig.stats(), before);
    rig.tap(Vec2{1, 1});
    rig.wait(100);
}

TEST(DisplayLifetime, ACallbackMayRemoveItsOwnerAndGoOnUsingIt) {
    TestEngine rig;
    int reached = 0;
    const auto doomed = [&](auto arm) {
        auto& group = rig.engine.stage.add<Group>();
        auto& rect = group.add<Rect>({.size = {900, 900}});
        arm(rect, [&reached, &group, &rect] {
            group.remove();
            rect.x += 1;
            group.add<Group>().after(0, [] { ADD_FAILURE(); });
            ++reached;
        });
    };
    doomed([](Rect& rect, Callback end) { rect.every(0, end); });
    doomed([](Rect& rect, Callback end) {
        rect.tween_steps({{.on_complete = end}}, Repeat::forever);
    });
    doomed([](Rect& rect, Callback end) { rect.on_touch([end](auto&) { return end(), false; }); });

    rig.tap(Vec2{1, 1});
    rig.wait(100);

    EXPECT_EQ(reached, 3);
}

TEST(DisplayLifetime, OnDestroyRunsOnceParentFirst) {
    TestEngine rig;
    std::vector<std::string> notes;
    auto& outer = rig.engine.stage.add<Noting>(notes, "outer");
    outer.add<Noting>(notes, "inner").add<Group>();

    outer.remove();
    outer.remove();

    EXPECT_THAT(notes, ElementsAre("outer with 1", "inner with 1"));
}

TEST(Tweens, AChainOfLinksTakesItsNominalTime) {
    TestEngine rig;
    auto& object = rig.engine.stage.add<Group>();
    int links_left = 250;
    std::function<void()> next = [&] {
        if (--links_left >= 0) {
            object.tween({.time = 35, .dx = 1, .on_complete = [&] { object.after(25, next); }});
        }
    };
    next();

    ASSERT_TRUE(rig.wait_until([&] { return links_left < 0; }));
    EXPECT_NEAR(rig.now(), 15'000, Rig::frame_time);
    EXPECT_EQ(object.x, 250);
}

TEST(Tweens, EasePauseAndEndWithEitherObject) {
    TestEngine rig;
    auto& owner = rig.engine.stage.add<Group>();
    auto& target = rig.engine.stage.add<Group>();
    const Task tween = owner.tween(target, {.time = 1000, .x = 100, .easing = Easing::in_quad});

    rig.wait(500);
    EXPECT_NEAR(target.x, 25, 1e-6);
    tween.pause();
    rig.wait(5000);
    tween.resume();
    rig.wait(100);
    EXPECT_NEAR(target.x, 36, 1e-6);
    owner.remove();
    rig.wait(1000);
    EXPECT_NEAR(target.x, 36, 1e-6);
}

TEST(Tweens, EveryEasingRunsFromZeroToOneWithoutAJump) {
    using enum Easing;
    for (const Easing easing :
         {linear, in_quad, out_quad, in_sine, out_sine, in_out_sine, out_bounce}) {
        EXPECT_NEAR(ease(easing, 0), 0, 1e-9);
        EXPECT_NEAR(ease(easing, 1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.01);
        }
    }
}

class NotingScene : public Scene {
public:
    NotingScene(Parent parent, std::string& notes, char name)
        : Scene(parent), notes_(notes), name_(name) {
        add<Rect>({.size = {900, 900}}).on_touch([this](auto&) { return note("touch"), true; });
    }
    void will_enter() override { note("will_enter"); }
    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void did_exit() override { note("did_exit"); }

private:
    void on_destroy() override { note("destroy"); }
    void note(std::string_view what) { notes_ += fmt::format("{}.{} ", name_, what); }

    std::string& notes_;
    char name_;
};

TEST(Scenes, ASecondChangeReplacesAPendingOneAndAFadeTakesNoTouches) {
    TestEngine rig;
    std::string notes;
    for (const char name : {'a', 'b', 'c'}) {
        rig.engine.scenes.define({name}, [&notes, name](Group& layer) -> Scene& {
            return layer.add<NotingScene>(notes, name);
        });
    }
    rig.engine.scenes.go_to("a", 0);
    rig.next_frame();
    notes.clear();

    rig.engine.scenes.go_to("b", 200);
    rig.engine.scenes.go_to("c", 200);
    rig.wait(100);
    rig.tap(Vec2{1, 1});
    EXPECT_EQ(notes, "a.exit c.will_enter c.enter ");
    rig.wait(150);
    rig.down({1, 1});
    EXPECT_EQ(notes, "a.exit c.will_enter c.enter a.did_exit a.destroy c.touch ");
}

}  // namespace
}  // namespace fornelo
