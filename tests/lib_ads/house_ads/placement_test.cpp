/*
 * Checks how a house ad's layout turns into boxes and positions, by arithmetic alone and with
 * nothing drawn. Layouts are written as JSON and pass through the real reader, so loose input such
 * as "300" for a number is covered along with the sums. Boxes list left, top, right and bottom,
 * and the view's origin is its middle: 300 x 500 spans -150 to 150 and -250 to 250.
 */
#include "lib_ads/house_ads/placement.h"

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {
namespace {

constexpr Size view{300, 500};

LayoutTemplate read(const Json& layout) {
    return read_layout_template({{"layout", layout}}).value();
}

TEST(Placement, BlocksDivideTheViewUntilItIsUsedUp) {
    const Box whole{-150, -250, 150, 250};
    // Heights of 300 and "300" ask for 600 of the 500 units, so the second block is cut to the 200
    // left and the third gets none. A size of -5, or one missing along the layout's direction,
    // takes all that remains.
    const std::pair<const char*, std::vector<Box>> cases[] = {
        {R"({})", {whole}},
        {R"({"blocks": [{"h": 300}, {"h": "300"}, {"h": 10}]})",
         {{-150, -250, 150, 50}, {-150, 50, 150, 250}}},
        {R"({"blocks": [{"h": 100}, {"h": -5}, {"h": 10}]})",
         {{-150, -250, 150, -150}, {-150, -150, 150, 250}}},
        {R"({"type": "landscape", "blocks": [{"w": 100}]})", {{-150, -250, -50, 250}}},
        {R"({"type": "landscape", "blocks": [{"h": 100}, {"w": 100}]})", {whole}},
        {R"({"type": "round", "blocks": [{"h": 100}]})", {}},
    };
    for (const auto& [layout, blocks] : cases) {
        EXPECT_EQ(compute_blocks(read(Json::parse(layout)).blocks, view), blocks) << layout;
    }
}

TEST(Placement, AnItemGoesWhereItsRulesSay) {
    // The size 0 takes the rest, so the bands run from -250 to -150 and from -150 to 250.
    const std::vector<Box> bands = compute_blocks({.sizes = {100, 0}}, view);
    // 40 x 20, with its origin at its top-left corner.
    const ElementShape element{.placement = {{7, 8}, {0, 0}}, .bounds = {0, 0, 40, 20}};
    // With block_align the element's middle goes on the aligned point: x = 150 - 20 = 130, y =
    // -200 - 10 = -210. Mode "space" shares out only the free room: x = -150 + (300 - 40) = 110. A
    // side given as 0 counts, one given as false does not, and block 3, which these bands lack,
    // falls back to the whole view.
    const struct {
        const char* item;
        Placement expected;
        bool is_group = false;
    } cases[] = {
        {R"({"x": 10, "y": "20", "anchor_y": 1, "offset_x": 5})", {{15, 20}, {0.5, 1}}},
        {R"({"position": "elsewhere", "x": 99, "offset_y": 2})", {{7, 10}, {0, 0}}},
        {R"({"position": "relative", "block": 1})", {{0, 0}, {0.5, 0.5}}},
        {R"({"position": "relative", "block": 1, "right": 0, "bottom": true, "top": false})",
         {{150, -150}, {1, 1}}},
        {R"({"position": "relative", "block": 2, "left": 1, "top": 1, "anchor_x": 0.25})",
         {{-150, -150}, {0.25, 0}}},
        {R"({"position": "relative", "block": 3, "top": true})", {{0, -250}, {0.5, 0}}},
        {R"({"position": "relative", "block": 1, "block_align": true, "align_x": 1})",
         {{130, -210}, {0, 0}}},
        {R"({"position": "relative", "block": 1, "align_mode": "space", "align_x": 1,
             "align_y": 0, "left": true})",
         {{110, -250}, {0, 0}},
         true},
        {R"({"position": "relative", "group": "g", "top": true, "y": 3})", {{0, 3}, {0.5, 0.5}}},
        {R"({"position": "relative", "group": "g", "top": true, "type": "control"})",
         {{0, -250}, {0.5, 0}}},
    };
    for (const auto& [item, expected, is_group] : cases) {
        const auto rules = read({{"items", Json::array({Json::parse(item)})}}).items[0].placement;
        EXPECT_EQ(place(rules, {element.placement, element.bounds, is_group}, bands, view),
                  expected)
            << item;
    }
}

TEST(Placement, ABoxIsPulledBackInsideLeftAndTopFirst) {
    EXPECT_EQ(pull_inside({-10, -10, 10, 10}, view), Vec2{});
    EXPECT_EQ(pull_inside({140, -270, 160, -250}, view), (Vec2{-10, 20}));
    // A box 600 wide cannot fit into 300, so the left edge wins: -200 + 50 = -150.
    EXPECT_EQ(pull_inside({-200, 240, 400, 255}, view), (Vec2{50, -5}));
}

}  // namespace
}  // namespace fornelo
