#include <gtest/gtest.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

Layout layout_on(Size pixels, Insets insets = {}) {
    return {Screen(pixels, insets), {}, {.design_game_height = 704}};
}

TEST(Layout, IsClampedToTheDesignAreaAndBarsCoverTheRest) {
    const struct {
        Size pixels;
        Vec2 origin;
        double bottom;
        std::optional<Size> bar;
    } shapes[] = {
        {{720, 1280}, {0, -44.44}, 524, {}},
        {{1080, 2520}, {0, -112}, 592, Size{320, 21.33}},
        {{768, 1024}, {-20, 0}, 480, {}},
        {{960, 1280}, {-20, 0}, 480, {}},
        {{1024, 1280}, {-20, 0}, 480, Size{12, 480}},
    };
    for (const auto& [pixels, origin, bottom, bar] : shapes) {
        SCOPED_TRACE(pixels.width);
        const Layout layout = layout_on(pixels);
        EXPECT_NEAR(layout.origin().x, origin.x, 0.01);
        EXPECT_NEAR(layout.origin().y, origin.y, 0.01);
        EXPECT_NEAR(layout.calcY(0), origin.y, 0.01);
        EXPECT_EQ(layout.calcYBottom(480), bottom);
        EXPECT_NEAR(layout.calcYBottom_exact(480), layout.visible.bottom, 1e-6);

        ASSERT_EQ(layout.bars.size(), bar ? 2u : 0u);
        Box covered = layout.visible;
        for (const Box& box : layout.bars) {
            EXPECT_NEAR(box.width(), bar->width, 0.01);
            EXPECT_NEAR(box.height(), bar->height, 0.01);
            covered = covered.joined(box);
        }
        EXPECT_NEAR(covered.width() * layout.scale, pixels.width, 0.01);
        EXPECT_NEAR(covered.height() * layout.scale, pixels.height, 0.01);
    }
}

TEST(Layout, PicturesAreHdFromAScaleOf175) {
    EXPECT_EQ(layout_on({560, 1000}).suffix, "-hd");
    EXPECT_EQ(layout_on({560, 1000}).sizeMultiply, 0.5);
    EXPECT_EQ(layout_on({559, 1000}).suffix, "");
}

TEST(Layout, TheSafeOffsetIsTheLargerInsetOfItsAxis) {
    const Layout layout = layout_on({1024, 1280}, {.top = 34, .left = 5, .bottom = 44, .right = 2});
    EXPECT_EQ(layout.get_safe_offset(Orientation::portrait), 44);
    EXPECT_NEAR(layout.get_safe_width(), 384 - 10, 0.01);
}

}  // namespace
}  // namespace fornelo
