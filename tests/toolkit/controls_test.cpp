/*
 * Drives bounces, image buttons, the touch hint and managed objects through a test engine or a
 * whole test app. Each test builds its own rig, acts on it, moves time on with wait, and then
 * reads scales, callbacks or visible pictures. Time stands at the centre of the bounce tests: they
 * check a scale at a chosen moment and whether a callback has come by then.
 */
#include <gmock/gmock.h>

#include "support/test_app.h"
#include "toolkit/image_button.h"
#include "toolkit/lib_loading.h"
#include "toolkit/touch_module.h"
#include "toolkit/ui_effects.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

TEST(Bounce, OnlyTheLatestUnderANameReachesItsCallback) {
    TestEngine rig;
    auto& object = rig.engine.stage.add<Group>();
    std::string heard;
    bounce(object, press_bounce([&] { heard += "first"; }));
    rig.wait(100);
    EXPECT_DOUBLE_EQ(object.x_scale, 1.2);

    bounce(object, press_bounce([&] { heard += "second"; }));
    // This one has two times but a single scale. The second bounce must still report after it.
    bounce(object, {.times = {1, 2}, .scales = {1}});
    rig.wait(300);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(object.x_scale, 1);
    // At 300 ms the scale is already back at 1, but the callback comes one frame later.
    rig.next_frame();
    EXPECT_EQ(heard, "second");
}

TEST(Bounce, LoopsUntilStoppedUnderItsName) {
    TestEngine rig;
    auto& object = rig.engine.stage.add<Group>();
    int laps = 0;
    // A lap takes 100 + 100 ms, so 600 ms make 3 laps. The first callback must run once a lap, and
    // the second must not run while the bounce loops. The scale ends at 3 times the flip of -1,
    // and y keeps its 1.
    bounce(object, {.name = "transition",
                    .times = {100, 100},
                    .scales = {2, 3},
                    .flipped = -1,
                    .loop = true,
                    .y_fixed = true,
                    .step_callbacks = {[&] { ++laps; }, [] { ADD_FAILURE(); }}});
    // Without a name this must leave the "transition" bounce running.
    stop_bounce(object);
    rig.wait(600);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ((Vec2{object.x_scale, object.y_scale}), (Vec2{-3, 1}));

    stop_bounce(object, {.name = "transition", .end_scale_x = 5});
    rig.wait(600);
    EXPECT_EQ(object.x_scale, 5);
}

TEST(ImageButton, ActsOnlyOnAReleaseInside) {
    TestEngine rig;
    int releases = 0;
    // The button reaches 20 to each side of x = 100, so 120 is still inside and 121 is outside.
    rig.engine.stage.add<ImageButton>({.defaultSrc = "button_x.png",
                                       .overSrc = "button_x_active.png",
                                       .size = {40, 40},
                                       .position = {100, 100},
                                       .onRelease = [&] { ++releases; },
                                       .multiClick = false});

    rig.down({100, 100});
    EXPECT_TRUE(rig.shows("button_x_active.png"));
    rig.move({121, 100});
    EXPECT_FALSE(rig.shows("button_x_active.png"));
    rig.up({121, 100});
    // Neither a touch that began outside nor a cancelled one may count as a release.
    rig.drag({0, 0}, {100, 100});
    rig.down({100, 100});
    rig.engine.touches.cancel();
    EXPECT_EQ(releases, 0);

    rig.drag({100, 100}, {120, 100});
    rig.tap(Vec2{100, 100});
    EXPECT_EQ(releases, 1) << "the edge is inside, and then it is spent";
}

TEST(TouchHint, RipplesAndLeavesNothing) {
    TestEngine rig;
    const Stats before = rig.stats();
    touch_module::start(rig.engine.stage);
    rig.wait(100);
    EXPECT_EQ(rig.objects().size(), 3);
    rig.wait(450);
    // After 550 ms in all, the stats must equal those taken before the start, so a leftover object
    // or listener that they count would show here.
    EXPECT_EQ(rig.stats(), before);
}

TEST(ManagedObject, KeepsLayersAndGroupsByNameAndStopsItsSound) {
    TestApp game;
    game.start();
    auto& object = game.engine.stage.add<ManagedObject>(game.frame);
    Group& front = object.add_layer("front");
    Group& buttons = object.add_group("buttons", "menu");
    EXPECT_EQ(&object.add_layer("front"), &front);
    EXPECT_THAT(object.children(), ElementsAre(&front, buttons.parent()));
    EXPECT_EQ(object.add_group("buttons", "front").parent(), &front);
    // For a layer that does not exist, the group is expected under "front".
    EXPECT_EQ(object.add_group("buttons", "missing").parent(), &front);

    object.items["dots"] = new_loading_dots(front, game.frame);
    game.wait(720 + 100);
    EXPECT_EQ(game.find("cross_v3/loading.png").frame, 3);
    object.destroy_item("dots");
    EXPECT_FALSE(game.shows("cross_v3/loading.png"));

    const int channel = game.frame.sounds.play("fire").channel;
    object.sound_channel = channel;
    object.destroy();
    EXPECT_FALSE(game.engine.audio.is_active(channel));
}

// What an item's own clean-up sees of it.
struct ScaleWitness : Group {
    using Group::Group;
    void on_destroy() override { scale_at_destroy = {x_scale, y_scale}; }
    // Empty until on_destroy runs, so comparing it with a scale also proves that the hook was
    // called.
    std::optional<Vec2> scale_at_destroy;
};

TEST(ManagedObject, AnItemIsReleasedAtRestAndItsBounceNeverEnds) {
    TestApp game;
    game.start();
    auto& object = game.engine.stage.add<ManagedObject>(game.frame);
    auto& item = object.add<ScaleWitness>(Vec2{});
    object.items["item"] = item;
    bool bounce_ended = false;
    bounce(item, press_bounce([&] { bounce_ended = true; }));
    game.wait(120);
    // The bounce must be under way here, or a scale of 1 at the release would prove nothing.
    ASSERT_NE(item.x_scale, 1);

    object.destroy_item("item");
    EXPECT_EQ(item.scale_at_destroy, (Vec2{1, 1}));
    // Longer than a press bounce lasts, so a callback that had survived would have run by now.
    game.wait(500);
    EXPECT_FALSE(bounce_ended);
    EXPECT_FALSE(object.items.contains("item"));
}

}  // namespace
}  // namespace fornelo
