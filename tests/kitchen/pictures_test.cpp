// The kitchen's pictures are decoded once, and before they are shown.

#include <gtest/gtest.h>

#include "support/counting_codec.h"
#include "support/kitchen_player.h"

namespace fornelo {
namespace {

TEST(KitchenPictures, TheItemsMenuOpenedTenTimesIsDecodedOnce) {
    // Declared before the app, which keeps a pointer to it, and so destroyed after it.
    const CountingCodec codec;
    TestApp game({.codec = &codec});
    kitchen_player::enter_kitchen(game);
    kitchen_player::next(game, 2);
    // Draws after each tap, so that the pictures of each stage are really asked for.
    const auto open_and_close = [&game] {
        game.tap("navigator_3.png");
        game.draw_frame();
        game.tap("menu_next_11.png");
        game.draw_frame();
        game.tap("menu_close_11.png");
        game.draw_frame();
    };
    // The first round may decode. The nine that follow must add neither a decode nor a header
    // read.
    open_and_close();
    const int decodes = codec.decodes();
    const int header_reads = codec.header_reads;
    for (int time = 2; time <= 10; ++time) {
        open_and_close();
    }
    EXPECT_EQ(codec.decodes(), decodes);
    EXPECT_EQ(codec.header_reads, header_reads);
}

TEST(KitchenPictures, TheOvensPicturesHaveComeBeforeTheyAreShown) {
    // Every frame is drawn: a small screen draws them sooner.
    TestApp game({.screen = {180, 320}});
    kitchen_player::enter_kitchen(game);
    kitchen_player::next(game, 2);
    game.draw_frame();
    // Entering the kitchen may already have raised this count, so only its growth during the oven
    // is judged.
    const int before = game.engine.textures.taken_out_of_turn();
    game.tap("button_next_11.png");
    constexpr Millis oven_sequence = 15'000;
    for (const Millis end = game.now() + oven_sequence; game.now() < end;) {
        game.draw_frame();
    }
    // Proves that the sequence has run through to the serving table.
    ASSERT_TRUE(game.shows("scene-3_bg.png"));
    EXPECT_EQ(game.engine.textures.taken_out_of_turn(), before);
}

}  // namespace
}  // namespace fornelo
