/*
 * Opens a creative view from a layout written as JSON and checks what it draws, how it answers
 * touches and keys, and how it closes. The rig writes one good and one damaged picture to the
 * cache, waits for their headers and only then adds the view to the stage. Each close is recorded
 * with a flag that is true when the ad was clicked through to the store. The tests then act on the
 * screen and read the drawn objects, the pixels, the journal or the recorded closes.
 */
#include "engine/display/shapes.h"
#include "house_ads_fixture.h"
#include "support/expected_errors.h"
#include "support/gate_player.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A view of these items on a screen of 320 x 480. Its one good asset is "a".
class ShownView : public HouseAdsRig {
public:
    explicit ShownView(const char* items, bool gate = false)
        : HouseAdsRig({.config = {{"parental_gate", gate}}, .screen = {320, 480}}) {
        const auto picture = engine.files.read("cross_v3/new_big.png", Directory::resources);
        // The first 60 bytes of a PNG still hold its header with the size, so the headers of the
        // damaged file can be read, and it fails only when it is decoded.
        EXPECT_TRUE(engine.files.make_folder("xpcache") &&
                    engine.files.write("xpcache/a.png", picture.value()) &&
                    engine.files.write("xpcache/broken.png", picture->substr(0, 60)));
        const Creative creative{.assets = {{{"a", "host/a.png"}, {"broken", "host/broken.png"}}},
                                .url = "https://store.example/",
                                .rating = {.stars = 4, .users = 1e300}};
        const auto layout = read_layout_template({{"layout", {{"items", Json::parse(items)}}}});
        // As the ad does, the view opens once the headers of its pictures have come.
        bool headers_came = false;
        const auto headers =
            engine.textures.ask_headers({"xpcache/a.png", "xpcache/broken.png"},
                                        Directory::documents, [&] { headers_came = true; });
        EXPECT_TRUE(wait_until([&] { return headers_came; }));
        auto& place = engine.stage.add<Group>();
        // Items are placed from the middle of the screen, so an item without coordinates lies at
        // the centre.
        place.set_position(Screen::centre);
        view = place.add<CreativeView>(frame, parental_gate, creative, layout.value());
        // A test may put its own function here, and then `closes` stays empty.
        view->on_close = [this](bool clicked) { closes.push_back(clicked); };
    }

    void pass_gate() {
        gate_player::type_answer(*this);
        gate_player::press(*this, "continue");
        wait(1100);
    }

    // Before the view, which decodes the damaged picture.
    const ExpectedErrors errors{png_decoder_errors};
    // Becomes false once the view is gone, which is how a test sees that it has been removed.
    Handle<CreativeView> view;
    std::vector<bool> closes;
};

// The item keeps its place as close button, but the view's own cross is drawn for it.
TEST(CreativeView, CanBeClosedThoughItsCloseButtonsPictureIsDamaged) {
    ShownView ad(R"({"close": {"asset": "broken", "w": 40, "h": 40, "touch_id": "close"}})");
    ad.tap("cross_icon/xp_cancel.png");
    EXPECT_THAT(ad.closes, ElementsAre(false));
}

TEST(CreativeView, TellsOfItsCloseWhileItIsStillThereAndOnlyOnce) {
    ShownView ad(R"({"close": {"asset": "a", "w": 40, "h": 40, "touch_id": "close"}})");
    std::vector<bool> shown;
    // Closes again from inside the callback. A view that didn't guard against this would report a
    // second time and `shown` would have two entries.
    ad.view->on_close = [&](bool) {
        shown.push_back(ad.shows("xpcache/a.png"));
        ad.view->close(true);
    };
    ad.view->close(false);
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_FALSE(ad.shows("xpcache/a.png"));
}

// The width of each rectangle or picture is its place in the expected order. The layers go back,
// none, front, extra, so e comes first in spite of its z of 99. Within a layer z counts as a
// number even when it is text, so "10" lies above 9. The items from f on are damaged, unlisted, of
// an unknown type, no object, or a control without a target, and draw nothing.
TEST(CreativeView, DrawsByLayerThenZAndSkipsWhatItCannotMake) {
    ShownView ad(R"({
        "a": {"type": "rect", "w": 5, "layer": "extra", "z": 0},
        "b": {"type": "rect", "w": 4, "layer": "front", "z": 0},
        "c": {"type": "rect", "w": 3, "z": "10"},
        "d": {"asset": "a", "w": 2, "z": 9},
        "e": {"type": "rect", "w": 1, "layer": "back", "z": 99},
        "f": {"asset": "broken"}, "g": {"asset": "unlisted"}, "h": {"type": "video"}, "i": 7,
        "j": {"type": "control", "object": "groups", "object_id": "none", "x": 1}})");
    std::vector<double> widths;
    for (const Seen& seen : ad.objects()) {
        widths.push_back(seen.box.width());
    }
    // The view's own close button on top, as the template has none.
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 5, 44));
}

TEST(CreativeView, AControlChangesAnElementThatIsThere) {
    ShownView ad(R"([
        {"z": 1, "asset": "a", "w": 40, "h": 20, "x": 100, "y": 100, "group": "g"},
        {"z": 2, "type": "control", "object": "groups", "object_id": "g",
         "position": "relative", "align_mode": "space", "align_x": 0, "align_y": 1},
        {"z": 3, "type": "rect", "w": 20, "h": 20, "x": 500, "fix_coords": 0},
        {"z": 4, "type": "control", "object": "items", "object_id": 3, "position": "keep",
         "custom_params": {"alpha": 0.5, "y_scale": 2, "color": [1, 0, 0], "unknown": 1}}])");
    // The control has moved the picture of 40 by 20 from its own coordinates to the left edge and
    // the far end of the height, 480.
    EXPECT_EQ(ad.find("xpcache/a.png").box, (Box{0, 460, 40, 480}));
    std::vector<Seen> seen = ad.objects();
    std::erase_if(seen, [](const Seen& one) { return one.kind != "rect"; });
    const Seen rect = seen.back();
    // At x 500 the rectangle would lie off the screen, so it is brought back until it ends at 320.
    // The doubled y scale makes its height 40, from 220 to 260 around the middle.
    EXPECT_EQ(rect.box, (Box{300, 220, 320, 260}));
    EXPECT_EQ(rect.alpha, 0.5);
    // The cast is sound because the other kinds were erased above.
    EXPECT_EQ(static_cast<Rect*>(rect.object)->fill, (Color{1, 0, 0}));
}

TEST(CreativeView, BlurSoftensAPicture) {
    const auto picture = [](const char* items) { return ShownView(items).screenshot().pixels; };
    const auto blurred = picture(R"([{"asset": "a", "blur": true}])");
    EXPECT_FALSE(blurred == picture(R"([{"asset": "a"}])"));
    // Turning blur on with true must give the same pixels as a blur of 64 set by a control.
    EXPECT_TRUE(blurred == picture(R"([{"asset": "a"},
        {"z": 2, "type": "control", "object": "items", "object_id": 1, "blur": 64}])"));
}

TEST(CreativeView, BlurSoftensTheEdgesOfARectangle) {
    const auto red_at = [](const char* items, Vec2 point) {
        ShownView ad(items);
        ad.next_frame();  // The soft edges are made off the frame.
        return ad.pixel(ad.screenshot(), Screen::centre + point).r;
    };
    const char* sharp = R"([{"type": "rect", "w": 100, "h": 100, "color": [1, 0, 0]}])";
    const char* soft = R"([{"type": "rect", "w": 100, "h": 100, "color": [1, 0, 0], "blur": 80,
                            "custom_params": {"color": [0.5, 0, 0]}}])";
    EXPECT_EQ(red_at(sharp, {48, 0}), 255);
    // The colour from `custom_params` replaces the first one, and half of 255 is about 128. The
    // edge lies at 50: at 48 the red has already faded, and at 60 there is none, so the blur
    // doesn't spread outwards.
    EXPECT_NEAR(red_at(soft, {0, 0}), 128, 2);
    EXPECT_LT(red_at(soft, {48, 0}), 100);
    EXPECT_EQ(red_at(soft, {60, 0}), 0);
}

TEST(CreativeView, ThePulseSwellsAndReturnsForEver) {
    ShownView ad(R"({"a": {"asset": "a", "w": 200, "h": 100, "animate": 1}})");
    // Held by reference, so that each round reads the offsets as they are at that time.
    const Quad& corners = static_cast<Image*>(ad.find("xpcache/a.png").object)->corner_offsets;
    // The pulse is at its widest after 750 ms, back at rest after 1500 and widest again after
    // 2250. Each side then moves out by 3 percent, which is 6 of 200 and 3 of 100.
    for (const double share : {1, 0, 1}) {
        ad.wait(750);
        EXPECT_NEAR(corners[0].x, -6 * share, 0.2);
        EXPECT_NEAR(corners[2].y, 3 * share, 0.2);
    }
}

TEST(CreativeView, OnlyATouchThatBeganOnAButtonPressesIt) {
    ShownView ad(R"([{"z": 1, "type": "rect", "touch_id": "close"},
                     {"z": 2, "type": "rect", "w": 50, "h": 50, "touch_id": "block"}])");
    // The small rectangle lies over the centre and takes the touch, so the close button beneath it
    // isn't pressed. Dragging off it onto the close button doesn't press that either.
    ad.tap(Screen::centre);
    ad.drag(Screen::centre, {10, 10});
    EXPECT_THAT(ad.closes, IsEmpty());
    // This touch begins on the close button and counts for it, though it ends over the other one.
    ad.drag({10, 10}, Screen::centre);
    EXPECT_THAT(ad.closes, ElementsAre(false));
    EXPECT_FALSE(ad.view);
}

TEST(CreativeView, ATouchThatAnAlertEndsPressesNothing) {
    ShownView ad(R"([{"type": "rect", "touch_id": "close"}])");
    ad.down(Screen::centre);
    // The alert comes between the press and the release, so the release that follows must not
    // count.
    ad.engine.alerts.show(ad, {.title = "Hello"});
    ad.up(Screen::centre);
    EXPECT_THAT(ad.closes, IsEmpty());
}

TEST(CreativeView, TheBackKeyClosesItOnlyAfterASecond) {
    ShownView ad("[]");
    // The first back key comes at 950 ms and is ignored. The second comes after 1050 ms and closes
    // the view. Another key in between does nothing, and the keys stay blocked for the game until
    // the close.
    ad.wait(950);
    ad.back();
    ad.wait(100);
    ad.key("x");
    EXPECT_TRUE(ad.frame.overlays.KEY_EVENT_BLOCKED());
    ad.back();
    EXPECT_THAT(ad.closes, ElementsAre(false));
    EXPECT_FALSE(ad.frame.overlays.KEY_EVENT_BLOCKED());
}

TEST(CreativeView, TheStoreLiesBehindTheGate) {
    ShownView ad(R"([{"asset": "a", "touch_id": "action"}])", true);
    ad.tap(Screen::centre);
    ad.wait(2000);
    // Back leaves the gate and not the ad, so the view is still there and no address has been
    // opened.
    ad.back();
    ad.wait(2000);
    EXPECT_TRUE(ad.view && ad.frame.overlays.KEY_EVENT_BLOCKED());
    EXPECT_THAT(ad.journal.values("url", "url"), IsEmpty());

    // Passing the gate opens the store once and closes the view as clicked.
    ad.tap(Screen::centre);
    ad.pass_gate();
    EXPECT_THAT(ad.journal.values("url", "url"), ElementsAre("https://store.example/"));
    EXPECT_THAT(ad.closes, ElementsAre(true));
}

// Doubling 1e308 already overflows a double, so sizes, scales and rotation may turn infinite on
// the way. The view must still draw, take a tap and close exactly once.
TEST(CreativeView, AbsurdNumbersAreDrawnWithoutHarm) {
    ShownView ad(R"({
        "a": {"asset": "a", "w": 1e308, "h": -1e308, "blur": 1e308, "animate": 1, "fix_coords": 1},
        "b": {"type": "rating", "font_size": 1e308, "stars_scale": 1e308, "block": 1e308,
              "position": "relative", "custom_params": {"x_scale": 1e308, "rotation": 1e308}},
        "c": {"type": "rect", "color": [1e308, "x", -1], "touch_id": "close",
              "custom_params": {"y_scale": 0}}})");
    // Long enough for the back key to be obeyed.
    ad.wait(1100);
    ad.screenshot();
    ad.tap(Screen::centre);
    ad.back();
    EXPECT_THAT(ad.closes, ElementsAre(false));
}

}  // namespace
}  // namespace fornelo
