/*
 * Draws small scenes through a whole engine and compares single pixels of the screenshot with
 * exact colours, or counts decodes, draw calls and vertices. Most pictures are made here: a bitmap
 * is written to the documents folder, loaded, waited for and put at the centre of the stage.
 * Positions are in content units, with the centre at (160, 240), whatever the size of the screen.
 */
#include <gmock/gmock.h>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/display/text.h"
#include "support/counting_codec.h"
#include "support/expected_errors.h"
#include "support/held_pictures.h"
#include "support/server/hostile_pictures.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel black{0, 0, 0, 255};
constexpr Size everywhere{2000, 2000};

Bitmap filled(PixelSize size, Pixel color) {
    Bitmap bitmap(size);
    std::ranges::fill(bitmap.pixels, color);
    return bitmap;
}

// PNG loses nothing, so colours can be compared exactly after loading. A failed ASSERT leaves only
// this helper, and the test goes on.
void store(TestEngine& rig, const std::string& name, const Bitmap& bitmap) {
    ASSERT_TRUE(PictureCodec::save_png(bitmap, *rig.engine.files.path(name, Directory::documents)));
}

/// Once its pixels have come, or failed to: until its header has come, a picture has no size.
std::shared_ptr<Texture> load_stored(TestEngine& rig, const std::string& name,
                                     Directory directory = Directory::documents) {
    auto texture = rig.engine.textures.load(name, directory);
    // The load may give null, which counts as finished here; callers that expect damage check for
    // it.
    EXPECT_TRUE(rig.wait_until([&] { return !texture || !texture->pixels_coming(); })) << name;
    return texture;
}

Image& add_stored(TestEngine& rig, const std::string& name,
                  Directory directory = Directory::documents) {
    return rig.engine.stage.add<Image>(
        {.position = Screen::centre, .texture = load_stored(rig, name, directory)});
}

TEST(Pixels, TheErasingBlendOpensASnapshotWithoutADarkRim) {
    TestEngine rig;
    rig.engine.stage.add<Rect>({.size = everywhere, .fill = {0, 1, 0}});
    auto& snapshot = rig.engine.stage.add<Snapshot>(Size{200, 200}, Screen::centre);
    snapshot.add<Rect>({.size = {150, 150}, .fill = {1, 0, 0}});
    EXPECT_EQ(rig.pixel(rig.screenshot(), {160, 200}), red);

    snapshot.add<Image>("eat_shape.png", Size{40, 33}, Vec2{0, -40}).blend = Blend::erase;
    // A snapshot keeps its drawn picture when its children change, so the hole shows only after
    // invalidate().
    EXPECT_EQ(rig.pixel(rig.screenshot(), {160, 200}), red) << "not invalidated yet";
    snapshot.invalidate();
    const Bitmap shot = rig.screenshot();

    EXPECT_EQ(rig.pixel(shot, {160, 200}), green);
    EXPECT_EQ(rig.pixel(shot, {160, 280}), red);
    // Red over green adds up to about 255 at any coverage: a half erased edge gives 128 + 127. If
    // the edge were darkened twice it would give 64 + 127 = 191. The 3 to spare are for rounding.
    EXPECT_TRUE(
        std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r + pixel.g >= 252; }));
}

TEST(Pixels, ContainersClipWithinEachOther) {
    TestEngine rig;
    auto& outer = rig.engine.stage.add<Group>(Screen::centre);
    outer.clip = Size{100, 100};
    outer.add<Rect>({.size = everywhere, .fill = {0, 0, 1}});
    // The outer clip spans x 110 to 210 and y 190 to 290, the inner one x 190 to 230. Red may show
    // only where they overlap, from 190 to 210: 208 is red, while 212 lies in the inner clip alone
    // and stays black.
    auto& inner = outer.add<Group>(Vec2{50, 0});
    inner.clip = Size{40, 40};
    inner.add<Circle>({.radius = 500, .fill = {1, 0, 0}});
    const Bitmap shot = rig.screenshot();

    EXPECT_EQ(rig.pixel(shot, {188, 240}), blue);
    EXPECT_EQ(rig.pixel(shot, {208, 240}), red);
    EXPECT_EQ(rig.pixel(shot, {212, 240}), black);
    EXPECT_EQ(rig.pixel(shot, {160, 188}), black);
}

TEST(Pixels, TheHdTwinIsTakenFromAScaleOfOneAndThreeQuarters) {
    // The content is 320 by 480, so 560 by 840 is a scale of exactly 1.75, and 559 wide falls just
    // short of it. The colour at the centre tells which file was taken, while the size stays 10 by
    // 10 for both.
    for (const auto& [screen, expected] :
         {std::pair{PixelSize{559, 840}, red}, {{560, 840}, blue}}) {
        TestEngine rig({.screen = screen});
        store(rig, "a.png", filled({10, 10}, red));
        store(rig, "a-hd.png", filled({20, 20}, blue));
        store(rig, "alone.png", filled({10, 10}, green));

        EXPECT_EQ(add_stored(rig, "alone.png").size, (Size{10, 10}));
        EXPECT_EQ(add_stored(rig, "a.png").size, (Size{10, 10}));
        EXPECT_EQ(rig.pixel(rig.screenshot(), Screen::centre), expected);
    }
}

TEST(Pixels, AFillRepeatsAndMirrorsAndCornersMove) {
    TestEngine rig;
    Bitmap halves = filled({40, 40}, red);
    halves.paste(filled({20, 40}, blue), 20, 0);
    store(rig, "halves.png", halves);
    Image& image = add_stored(rig, "halves.png");
    image.size = {120, 120};
    const auto at = [&](double x) { return rig.pixel(rig.screenshot(), {x, 240}); };

    // The image spans x 100 to 220. A third of that is 40 units for each repeat, 20 red and then
    // 20 blue, so 210 falls in the blue half of the third repeat.
    image.fill = {.scale = {1.0 / 3, 1}};
    EXPECT_THAT((std::array{at(110), at(130), at(150), at(210)}),
                testing::ElementsAre(red, blue, red, blue));
    image.fill = {.scale = {-1, 1}};
    EXPECT_THAT((std::array{at(90), at(130), at(190)}), testing::ElementsAre(black, blue, red));
    // The first and last corners form the left edge. It moves from 100 to 80, which brings 90
    // inside the picture.
    image.corner_offsets = {{{-20, 0}, {}, {}, {-20, 0}}};
    EXPECT_EQ(at(90), blue);
}

TEST(Pixels, ASavedJpegHoldsTheOnScreenPartOfAGroup) {
    TestEngine rig({.screen = {320, 480}});
    auto& group = rig.engine.stage.add<Group>();
    group.add<Rect>({.size = {200, 200}, .fill = {0, 0, 1}});
    group.add<Rect>({.size = {200, 100}, .fill = {1, 0, 0}});
    // The rectangles are centred on the stage's origin, so just their lower right quarter is on
    // the screen: 100 by 100, with red in the upper 50 and blue below.
    ASSERT_TRUE(save_jpeg(group, rig.engine.screen.visible(), "a.jpg", Directory::temporary));
    group.remove();

    EXPECT_EQ(add_stored(rig, "a.jpg", Directory::temporary).size, (Size{100, 100}));
    const Bitmap shot = rig.screenshot();
    EXPECT_GT(rig.pixel(shot, {160, 210}).r, 240);
    EXPECT_GT(rig.pixel(shot, {160, 270}).b, 240);
}

TEST(Textures, DamagedAndAbsurdFilesGiveNothingAndAMissingBundledOneIsReported) {
    TestEngine rig;
    store(rig, "good.png", filled({64, 64}, red));
    const std::string good = *rig.engine.files.read("good.png");
    // Overwrites the width and height in the PNG header. The length of 8 is given because the text
    // holds zero bytes, and would otherwise end at the first.
    const std::string absurd = std::string(good).replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));
    for (const std::string& bytes : {std::string(), std::string("<html>"), good.substr(0, 50),
                                     absurd, std::string("\xFF\xD8\xFF\xE0")}) {
        const ExpectedErrors errors(png_decoder_errors);
        ASSERT_TRUE(rig.engine.files.write("bad.png", bytes));
        const auto bad = load_stored(rig, "bad.png");
        EXPECT_TRUE(!bad || (!bad->summary() && bad->region().texture == TextureId::none));
    }

    // The missing bundled picture does report an error, which would fail the test. The journal
    // must hold that one alone, so the damaged files above reported none.
    rig.fail_on_error.cancel();
    rig.engine.stage.add<Image>("nothing.png", Size{10, 10});
    EXPECT_THAT(rig.journal.values("error", "text"), testing::ElementsAre("missing nothing.png"));
}

TEST(Textures, APictureThatCostsTooMuchToDecodeIsLeftOut) {
    TestEngine rig;
    ASSERT_TRUE(rig.engine.files.write("bomb.jpg", scan_bomb_jpeg(1024, 150)));
    ASSERT_TRUE(rig.engine.files.write("poster.jpg", progressive_jpeg(1024, 1024)));
    const auto bomb = load_stored(rig, "bomb.jpg");
    const auto poster = load_stored(rig, "poster.jpg");
    ASSERT_TRUE(bomb && poster);
    EXPECT_EQ(bomb->region().texture, TextureId::none);
    EXPECT_NE(poster->region().texture, TextureId::none);
    EXPECT_EQ(poster->pixels(), (PixelSize{720, 720}));
}

TEST(Textures, ADroppedPictureIsNeverDecoded) {
    const CountingCodec codec;
    TestEngine rig({.codec = &codec});
    ASSERT_TRUE(rig.engine.files.write("poster.jpg", progressive_jpeg(512, 512)));
    // Holds the workers back until the picture has been dropped; otherwise the decode could start
    // before reset() and the count would depend on timing.
    HeldPictureThreads held(rig);
    rig.engine.textures.load("poster.jpg", Directory::documents).reset();
    held.release();
    rig.wait(100);
    EXPECT_EQ(codec.decodes(), 0);
    rig.engine.stage.add<Image>(
        {.texture = rig.engine.textures.load("poster.jpg", Directory::documents)});
    rig.wait(100);
    EXPECT_EQ(codec.decodes(), 1);
}

TEST(Drawing, BatchesSmallPicturesAndSkipsWhatIsCoveredOrUnchanged) {
    TestEngine rig;
    for (int i = 1; i <= 18; ++i) {
        rig.engine.stage.add<Image>(fmt::format("confetti{}.png", i), Size{32, 32},
                                    Vec2{i * 15.0, 100});
    }
    EXPECT_EQ(rig.draw_frame().draw_calls, 1);
    EXPECT_FALSE(rig.painter.build(rig.renderer.size()));

    auto& cover = rig.engine.stage.add<Image>("menu/bg.png", Size{360, 704}, Screen::centre);
    EXPECT_TRUE(rig.painter.build(rig.renderer.size()));
    // One quad of two triangles: the 18 pictures under the opaque cover are left out. At an alpha
    // of 0.9 they show through and need their own draw call again.
    EXPECT_EQ(rig.painter.list().vertices.size(), 6);
    cover.alpha = 0.9;
    EXPECT_EQ(rig.draw_frame().draw_calls, 2);
}

TEST(Text, WrapsAtBlanksAndInsideLongWords) {
    TestEngine rig;
    const auto lines_of = [&](const std::string& words, std::optional<double> width) {
        const double line = rig.engine.stage.add<Text>({.text = "x"}).height();
        // Heights divided by that of a single line give the number of lines.
        return std::lround(
            rig.engine.stage.add<Text>({.text = words, .wrap_width = width}).height() / line);
    };
    EXPECT_EQ(lines_of("one\n\nthree", std::nullopt), 3);
    EXPECT_EQ(lines_of("pizza pizza pizza", 90), 2);
    // Three lines and not six: the break falls between characters, each two bytes long in UTF-8,
    // and never inside one.
    EXPECT_EQ(lines_of("äöü", 1), 3);
    EXPECT_EQ(lines_of("\xFF\xC3", 100), 1);
}

}  // namespace
}  // namespace fornelo
