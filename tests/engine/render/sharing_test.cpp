// One decoding of a picture serves all who draw it, and a picture that comes again within the
// budget is not decoded again.

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/display/image.h"
#include "support/counting_codec.h"
#include "support/held_pictures.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

/// Larger than the atlas takes, on any screen.
const std::string large = "menu_bg.png";

Image& show(TestEngine& rig, const std::string& name) {
    return rig.engine.stage.add<Image>({.file = name, .position = Screen::centre});
}

/// Shows the picture alone for a frame and takes it away. Returns the bytes that it took.
std::size_t show_once(TestEngine& rig, const std::string& name) {
    Image& image = show(rig, name);
    rig.draw_frame();
    // Read while the picture is still shown, since after its removal it no longer counts as in
    // use.
    const std::size_t bytes = rig.engine.textures.bytes();
    image.remove();
    rig.next_frame();
    return bytes;
}

TEST(SharedPictures, TwoViewsDrawOneDecodingAndAPictureThatComesAgainIsNotDecodedAgain) {
    const CountingCodec codec;
    TestEngine rig({.codec = &codec});
    auto& first_view = rig.engine.stage.add<Group>();
    auto& second_view = rig.engine.stage.add<Group>();
    first_view.add<Image>({.file = large});
    rig.next_frame();
    // Added a frame after the first, so the picture is shared even with a view that comes later.
    second_view.add<Image>({.file = large, .position = Screen::centre});
    rig.draw_frame();
    EXPECT_EQ(codec.decodes(), 1);

    first_view.remove();
    second_view.remove();
    rig.next_frame();
    EXPECT_EQ(rig.engine.textures.bytes(), 0);
    // With no user left the pixels are kept as resting, outside bytes(). Showing the picture again
    // takes them back into use, which is why resting_bytes() ends at 0 with no second decode or
    // header read.
    EXPECT_GT(rig.engine.textures.resting_bytes(), 0);

    show(rig, large);
    const Bitmap shot = rig.screenshot();
    EXPECT_NE(rig.pixel(shot, Screen::centre), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(codec.decodes(), 1);
    EXPECT_EQ(codec.header_reads, 1);
    EXPECT_EQ(rig.engine.textures.resting_bytes(), 0);
}

TEST(SharedPictures, ThoseThatNobodyShowsGoOldestFirstWhenTheBudgetIsFull) {
    const CountingCodec codec;
    // A small screen has a small budget.
    TestEngine rig({.screen = {90, 160}, .codec = &codec});
    Textures& textures = rig.engine.textures;
    const std::vector<std::string> pictures{large, "scene-2_filter-1.png", "scene_shovel.png",
                                            "menu/pizza.png"};
    std::size_t all_bytes = 0;
    for (const std::string& name : pictures) {
        all_bytes += show_once(rig, name);
        // The budget covers pictures in use and resting ones together, so older resting ones must
        // go as each new one comes.
        EXPECT_LE(textures.bytes() + textures.resting_bytes(), textures.budget()) << name;
    }
    // If all the pictures fitted, nothing would have to go and the counts below would prove
    // nothing.
    ASSERT_GT(all_bytes, textures.budget());
    EXPECT_EQ(codec.decodes(), pictures.size());

    // The newest is asked for first, while it is still resting. Loading the oldest again needs
    // room and could push it out.
    show_once(rig, pictures.back());
    EXPECT_EQ(codec.decodes(), pictures.size());
    // The oldest was let go to make room, so it costs one more decode.
    show_once(rig, pictures.front());
    EXPECT_EQ(codec.decodes(), pictures.size() + 1);

    // What is shown is never let go, whatever it takes.
    Image& table = show(rig, "scene-3_bg.png");
    rig.draw_frame();
    ASSERT_GT(textures.bytes(), textures.budget());
    EXPECT_EQ(textures.resting_bytes(), 0);
    // Larger than the whole budget, so it cannot rest once it is taken away, and nothing remains.
    table.remove();
    rig.next_frame();
    EXPECT_EQ(textures.resting_bytes(), 0);
}

TEST(SharedPictures, TheDecodingStopsOnlyWhenTheLastUserGoesBeforeItsPixelsCome) {
    for (const bool both_go : {false, true}) {
        const CountingCodec codec;
        TestEngine rig({.codec = &codec});
        // The workers stand still until the users have gone, so that no pixels can come before the
        // resets.
        HeldPictureThreads held(rig);
        auto first = rig.engine.textures.bundled(large);
        auto second = rig.engine.textures.bundled(large);
        first.reset();
        if (both_go) {
            second.reset();
        }
        held.release();
        rig.wait(100);
        EXPECT_EQ(codec.decodes(), both_go ? 0 : 1) << both_go;
        // Zero for different reasons: with one user left the picture is still in use, and with
        // none it never got pixels that could be kept.
        EXPECT_EQ(rig.engine.textures.resting_bytes(), 0) << both_go;
        if (!both_go) {
            EXPECT_NE(second->region().texture, TextureId::none);
        }
    }
}

TEST(SharedPictures, ALoadedPictureHasItsHeaderReadOnTheWorkerOnceForAllItsUsesAndBlurs) {
    const CountingCodec codec;
    TestEngine rig({.codec = &codec});
    Textures& textures = rig.engine.textures;
    const auto bytes = rig.engine.files.read(large, Directory::resources);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(rig.engine.files.write("sent.png", *bytes));
    std::vector<std::shared_ptr<Texture>> uses;
    // Five uses with three different blurs, two of them asked for twice. All stay in the vector,
    // so none is dropped before its pixels come.
    for (const double blur : {0, 0, 8, 8, 64}) {
        uses.push_back(textures.load("sent.png", Directory::documents, blur));
        ASSERT_TRUE(uses.back());
    }
    // Checked as soon as the loads return: the calling thread has read no header itself.
    EXPECT_EQ(codec.header_reads_here, 0);
    ASSERT_TRUE(rig.wait_until([&] {
        return std::ranges::none_of(uses, [](const auto& use) { return use->pixels_coming(); });
    }));
    // The header belongs to the file and not to the blur, so one read serves all five uses.
    EXPECT_EQ(codec.header_reads, 1);
    for (const auto& use : uses) {
        EXPECT_TRUE(use->summary());
        EXPECT_GT(use->pixels().width, 0);
    }
    // A picture that is no picture draws nothing, and says so once its header has been read.
    ASSERT_TRUE(rig.engine.files.write("sent.jpg", "not a picture"));
    const auto nothing = textures.load("sent.jpg", Directory::documents);
    EXPECT_EQ(codec.header_reads_here, 0);
    ASSERT_TRUE(rig.wait_until([&] { return !nothing || !nothing->pixels_coming(); }));
    // The load may give null or a texture that ends without a summary; both count as nothing to
    // draw.
    EXPECT_TRUE(!nothing || !nothing->summary());
}

}  // namespace
}  // namespace fornelo
