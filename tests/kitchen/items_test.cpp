/*
 * Checks the kitchen's catalogue, the list of records that make_items builds for one sound suffix.
 * The first tests state rules that hold across records: names are unique, parents are categories,
 * sauces match their dough, scales come in tenths. The later ones compare single records, field by
 * field, with tables written out here. GoogleTest builds the fixture, and with it the catalogue,
 * anew for each test, and two lookups reach into it, one by name and one by step, parent and type.
 * Order counts as well: several checks lean on it, and the last test pins it down.
 */
#include "kitchen/items.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

namespace fornelo {
namespace {

using Names = std::vector<std::string>;

class Catalogue : public testing::Test {
protected:
    // Returns the first record of that name as a reference into items. A missing name throws,
    // which GoogleTest reports as a failure of the running test, so callers use the result without
    // a check.
    const ItemRecord& record(const std::string& name) const {
        const auto found = std::ranges::find(items, name, &ItemRecord::name);
        if (found == items.end()) {
            throw std::out_of_range("no record is named " + name);
        }
        return *found;
    }

    // Matches all three values exactly and keeps the catalogue's order. An empty parent picks the
    // top level, and an empty type picks records that have none, so a sauce is found only through
    // its dough, as in listed(2, "sauce", "dough1").
    Names listed(int step, const std::string& parent, const std::string& type = "") const {
        Names names;
        for (const ItemRecord& item : items) {
            if (item.step == step && item.parent == parent && item.type == type) {
                names.push_back(item.name);
            }
        }
        return names;
    }

    // Const for the fixture's whole life, so the references that record() hands out stay valid
    // until the test ends.
    const std::vector<ItemRecord> items = make_items(".ogg");
};

TEST_F(Catalogue, OpensWithFourDoughsThatTheOvenCanBakeAndServe) {
    EXPECT_EQ(items.front().name, "dough1");
    // This fixes the order as well as the names. The parentheses round Names{...} are needed
    // because the preprocessor would otherwise split the macro's arguments at the commas inside
    // the braces.
    ASSERT_EQ(listed(1, ""), (Names{"dough1", "dough2", "dough3", "dough4"}));
    for (const std::string& name : listed(1, "")) {
        SCOPED_TRACE(name);
        const ItemRecord& dough = record(name);
        EXPECT_TRUE(dough.selectable && dough.is_out_image_fixed);
        EXPECT_EQ(dough.random_image, false);
        // One picture for each stage of baking: the oven tests see dough_11.png go in and
        // dough_13.png come out.
        EXPECT_EQ(dough.out_image.size(), 3U);
        EXPECT_FALSE(dough.shadow.empty() || dough.mask.empty() || dough.plate_image.empty());
    }
}

TEST_F(Catalogue, EveryRecordCanBeReachedUnderANameOfItsOwn) {
    // An empty parent limits the count to the top level. A category may have more children than
    // four, as ketchup has eight.
    for (int step : {1, 2, 3, 5}) {
        EXPECT_LE(listed(step, "").size(), 4U) << "the navigator doesn't scroll, step " << step;
    }
    std::set<std::string> names;
    for (const ItemRecord& item : items) {
        SCOPED_TRACE(item.name);
        // The second member is false when the name was already in the set. Names must be unique
        // because record() stops at the first match, so a later record of the same name could not
        // be looked up.
        EXPECT_TRUE(names.insert(item.name).second);
        // A record can be selected exactly when it has a picture to put on the table, so a
        // category, which has none, can't be.
        EXPECT_EQ(item.selectable, !item.out_image.empty());
        if (!item.parent.empty()) {
            // A parent has to be a category of the same step. If it isn't in the catalogue at all,
            // record() throws and the test fails here too.
            EXPECT_FALSE(record(item.parent).selectable);
            EXPECT_EQ(record(item.parent).step, item.step);
        }
    }
}

TEST_F(Catalogue, EachDoughHasFourSaucesThatLieExactlyOnIt) {
    for (const std::string& name : listed(1, "")) {
        const ItemRecord& dough = record(name);
        // A sauce carries its dough's name as its type, which tells the four made for this dough
        // from those of the others.
        const Names sauces = listed(2, "sauce", name);
        EXPECT_EQ(sauces.size(), 4U) << name;
        for (const std::string& sauce_name : sauces) {
            SCOPED_TRACE(sauce_name);
            const ItemRecord& sauce = record(sauce_name);
            EXPECT_TRUE(sauce.is_out_image_fixed);
            // The sauce covers the dough only if both share width, height and y. Their x isn't
            // compared here.
            EXPECT_EQ(sauce.out_image_width, dough.out_image_width);
            EXPECT_EQ(sauce.out_image_height, dough.out_image_height);
            EXPECT_EQ(sauce.out_image_y, dough.out_image_y);
        }
    }
}

TEST_F(Catalogue, CheesesAndToppingsBakeWithoutChangingSize) {
    for (const ItemRecord& item : items) {
        // Categories have no parent, sauces are checked in the test above, and the decorations and
        // toys of step 5 follow other rules, since many of them pick a random picture.
        if (item.parent.empty() || item.parent == "sauce" || item.step > 3) {
            continue;
        }
        SCOPED_TRACE(item.name);
        EXPECT_FALSE(item.is_out_image_fixed);
        EXPECT_EQ(item.random_image, false);
        EXPECT_TRUE(item.out_image.size() == 2 || item.out_image.size() == 3);
        // The front is a second layer, like the yolk on an egg's white. It needs as many pictures
        // as the layer below, so that each stage of one has its counterpart in the other; without
        // a front there must be no scale either.
        if (item.out_image_front.empty()) {
            EXPECT_FALSE(item.scale);
        } else {
            EXPECT_EQ(item.out_image_front.size(), item.out_image.size());
        }
    }
    // The loop would also pass if no record had a front, so this proves that its else branch has
    // run at least once.
    EXPECT_FALSE(record("addons1").out_image_front.empty());
}

TEST_F(Catalogue, RandomScalesAreWholeTenths) {
    for (const ItemRecord& item : items) {
        if (item.min_random_scale) {
            SCOPED_TRACE(item.name);
            // A minimum of 0.8 gives 8, which rounding leaves alone. With 0.85 the product is 8.5,
            // rounding makes it 9, and the check fails. The limit of 10 keeps the minimum at or
            // below full size.
            const double tenths = *item.min_random_scale * 10;
            EXPECT_DOUBLE_EQ(tenths, std::round(tenths));
            EXPECT_LE(tenths, 10);
            // This tests that a scale is set at all, not its value: a record with a random minimum
            // must have a scale beside it.
            EXPECT_TRUE(item.scale);
        }
    }
}

TEST_F(Catalogue, NamesAndFilesFollowTheNumberWhateverTheOrder) {
    // The children stand in the order of the catalogue, not of their numbers: ketchup4 comes
    // second and ketchup2 sixth. The checks below show that index and file names still come from
    // the number in the name.
    EXPECT_EQ(listed(5, "ketchup"), (Names{"ketchup1", "ketchup4", "ketchup5", "ketchup6",
                                           "ketchup3", "ketchup2", "ketchup7", "ketchup8"}));
    // The index is the number plus one, 4 + 1 = 5, whatever the position in the list; the category
    // itself has index 1.
    EXPECT_EQ(record("ketchup4").index, 5);
    EXPECT_EQ(record("ketchup4").image_file_name, "ketchup_4_menu.png");
    // Several pictures are numbered after a hyphen, while a single one, as for ketchup5 below, has
    // no such ending. A dough joins both numbers without a hyphen, so dough_21.png is the first
    // picture of dough 2.
    EXPECT_EQ(record("ketchup4").out_image, (Names{"ketchup_4-1.png", "ketchup_4-2.png"}));
    EXPECT_EQ(record("ketchup5").out_image, Names{"ketchup_5.png"});
    EXPECT_EQ(record("dough2").out_image, (Names{"dough_21.png", "dough_22.png", "dough_23.png"}));
}

TEST_F(Catalogue, SoundsEndInThePlatformsSuffix) {
    EXPECT_EQ(record("toy3").fx_sound, Names{"cabrio_start.ogg"});
    EXPECT_EQ(record("toy3").fx_sound_moving, "cabrio_moving.ogg");
    // A toy without a moving sound holds nullopt rather than an empty string.
    EXPECT_EQ(record("toy7").fx_sound_moving, std::nullopt);
    EXPECT_TRUE(record("herbs1").fx_sound.empty());
    // The suffix is an argument of make_items, so a second catalogue is built to try another one.
    // Its last record is toy8.
    EXPECT_EQ(make_items(".caf").back().fx_sound, Names{"star_magic.caf"});
}

// One row of expected values for a dough. The rows are filled by position, so the order of these
// fields must stay in step with the table in the test below.
struct GivenDough {
    std::string name;
    int index;
    Names out_image;
    Size out_size;
    Vec2 at;
    std::string plate;
    Size plate_size;
    Vec2 plate_at;
    Size shadow_size;
};

TEST_F(Catalogue, TheGivenDoughsAreAsWritten) {
    // clang-format off
    const GivenDough doughs[] = {
        {"dough1", 1, {"dough_11.png", "dough_12.png", "dough_13.png"}, {287, 285}, {160, 290},
         "scene_plate-1.png", {330, 330}, {160, 290}, {313, 312}},
        {"dough2", 2, {"dough_21.png", "dough_22.png", "dough_23.png"}, {256, 258}, {160, 280},
         "scene_plate-2.png", {305, 305}, {160, 280}, {281, 283}},
        {"dough3", 3, {"dough_31.png", "dough_32.png", "dough_33.png"}, {292, 258}, {160, 304},
         "scene_plate-1.png", {330, 330}, {160, 281}, {320, 285}},
    };
    // clang-format on
    for (std::size_t position = 0; position < std::size(doughs); ++position) {
        const GivenDough& given = doughs[position];
        SCOPED_TRACE(given.name);
        // Rows are matched by position and not by name, so the first three records must be these
        // doughs in this order. The fourth dough has no row here.
        const ItemRecord& dough = items.at(position);
        const std::string number = std::to_string(given.index);
        EXPECT_EQ(dough.name, given.name);
        EXPECT_EQ(dough.index, given.index);
        EXPECT_EQ(dough.step, 1);
        EXPECT_EQ(dough.type, "");
        EXPECT_EQ(dough.parent, "");
        EXPECT_EQ(dough.image_file_name, "navigator_0-" + number + ".png");
        EXPECT_EQ(dough.icon_size(), (Size{60, 60}));
        EXPECT_TRUE(dough.selectable && dough.is_out_image_fixed && dough.eatable);
        EXPECT_EQ(dough.out_image, given.out_image);
        EXPECT_EQ(dough.out_size(), given.out_size);
        EXPECT_EQ(Vec2(dough.out_image_x, dough.out_image_y), given.at);
        EXPECT_EQ(dough.plate_image, given.plate);
        EXPECT_EQ(size_of(dough.plate_image_width, dough.plate_image_height), given.plate_size);
        // The plate has a place of its own. For dough1 both centres are {160, 290}, but dough3
        // lies at y 304 on a plate at y 281, 23 lower.
        EXPECT_EQ(Vec2(dough.plate_out_image_x, dough.plate_out_image_y), given.plate_at);
        EXPECT_EQ(dough.shadow, "dough_" + number + "_shadow.png");
        EXPECT_EQ(size_of(dough.shadow_image_width, dough.shadow_image_height), given.shadow_size);
        EXPECT_EQ(dough.mask, "dough_" + number + "_mask.png");
        // The mask must have the dough's own size, while the shadow is larger: 313 by 312 under a
        // dough of 287 by 285.
        EXPECT_EQ(size_of(dough.mask_image_width, dough.mask_image_height), given.out_size);
        EXPECT_EQ(dough.random_image, false);
        EXPECT_FALSE(dough.random_rotate);
        EXPECT_EQ(dough.reference_point, ReferencePoint::center);
        EXPECT_TRUE(dough.fx_sound.empty());
        EXPECT_TRUE(dough.out_image_front.empty());
        EXPECT_FALSE(dough.scale || dough.min_random_scale || dough.alpha || dough.flip);
    }
}

TEST_F(Catalogue, TheGivenCategoriesAreAsWritten) {
    // The category's name is also what its children carry as parent, so a rename here has to reach
    // the children as well.
    for (const auto& [name, icon] :
         {std::pair{"ketchup", "navigator_9.png"}, std::pair{"herbs", "navigator_10.png"}}) {
        SCOPED_TRACE(name);
        const ItemRecord& category = record(name);
        EXPECT_EQ(category.step, 5);
        EXPECT_EQ(category.index, 1);
        EXPECT_EQ(category.parent, "");
        EXPECT_EQ(category.image_file_name, icon);
        EXPECT_EQ(category.icon_size(), (Size{60, 60}));
        EXPECT_FALSE(category.selectable || category.is_out_image_fixed);
        EXPECT_TRUE(category.out_image.empty());
        EXPECT_EQ(category.out_size(), (Size{0, 0}));
        EXPECT_EQ(category.shadow, "");
        EXPECT_EQ(category.mask, "");
        // One sum stands for four checks. As long as no size is negative, it is 0 only when each
        // of the four is 0.
        EXPECT_EQ(category.shadow_image_width + category.shadow_image_height +
                      category.mask_image_width + category.mask_image_height,
                  0);
        EXPECT_EQ(category.random_image, false);
        EXPECT_TRUE(category.random_rotate);
    }
}

// One row of expected values for a decoration or toy, again filled by position. What follows from
// the name or the index, such as the parent and the menu picture, isn't stored but derived in the
// test.
struct GivenChild {
    std::string name;
    int index;
    Names out_image;
    Size out_size;
    bool random_image;
    // Empty when the record has no scale. The test expects this one value in both scale and
    // min_random_scale.
    std::optional<double> scale;
    Names fx_sound;
    // Empty when the toy or decoration makes no sound while it is moved.
    std::optional<std::string> fx_sound_moving;

    /// The name without its number.
    std::string category() const { return name.substr(0, name.find_first_of("0123456789")); }
};

// The decorations and toys in the order of the catalogue, their sounds without the suffix.
// clang-format off
const GivenChild given_children[] = {
    {"ketchup1", 2, {"ketchup_1-1.png", "ketchup_1-2.png", "ketchup_1-3.png"}, {50, 50}, true, 0.8,
     {"ketchup1", "ketchup2", "tabasco"}, {}},
    {"ketchup4", 5, {"ketchup_4-1.png", "ketchup_4-2.png"}, {18, 38}, true, 0.9, {"tabasco"}, {}},
    {"ketchup5", 6, {"ketchup_5.png"}, {28, 28}, true, {}, {"salt"}, {}},
    {"ketchup6", 7, {"ketchup_6.png"}, {28, 28}, true, {}, {"salt"}, {}},
    {"ketchup3", 4, {"ketchup_3-1.png", "ketchup_3-2.png", "ketchup_3-3.png"}, {45, 42}, true, 0.8,
     {"ketchup1", "ketchup2", "tabasco"}, {}},
    {"ketchup2", 3, {"ketchup_2-1.png", "ketchup_2-2.png", "ketchup_2-3.png"}, {45, 45}, true, 0.8,
     {"ketchup1", "ketchup2", "tabasco"}, {}},
    {"ketchup7", 8, {"ketchup_7.png"}, {28, 28}, true, {}, {"salt"}, {}},
    {"ketchup8", 9, {"ketchup_8.png"}, {41, 41}, true, {}, {"salt"}, {}},
    {"herbs1", 2, {"herbs_1.png"}, {47, 40}, false, {}, {}, {}},
    {"herbs2", 3, {"herbs_2-1.png", "herbs_2-2.png"}, {45, 26}, true, {}, {}, {}},
    {"herbs3", 4, {"herbs_3-1.png", "herbs_3-2.png", "herbs_3-3.png"}, {22, 17}, true, {}, {}, {}},
    {"toy1", 2, {"toy_1.png"}, {31, 31}, false, {}, {"beach_ball"}, "beach_ball"},
    {"toy7", 8, {"toy_7.png"}, {39, 39}, false, {}, {"star_magic"}, {}},
    {"toy3", 4, {"toy_3.png"}, {19, 40}, false, {}, {"cabrio_start"}, "cabrio_moving"},
    {"toy5", 6, {"toy_5.png"}, {46, 43}, false, {}, {"plane_start"}, "plane_moving"},
    {"toy4", 5, {"toy_4.png"}, {21, 45}, false, {}, {"formula_start"}, "formula_moving"},
    {"toy6", 7, {"toy_6.png"}, {50, 50}, false, {}, {"star_magic"}, {}},
    {"toy2", 3, {"toy_2.png"}, {32, 32}, false, {}, {"basket_ball"}, "basket_ball"},
    {"toy8", 9, {"toy_8-1.png", "toy_8-2.png", "toy_8-3.png", "toy_8-4.png", "toy_8-5.png"},
     {16, 31}, true, {}, {"star_magic"}, {}},
};
// clang-format on

TEST_F(Catalogue, TheGivenDecorationsAndToysAreAsWritten) {
    for (const GivenChild& given : given_children) {
        SCOPED_TRACE(given.name);
        const ItemRecord& child = record(given.name);
        // The parent is the name up to its first digit, so "ketchup4" belongs to "ketchup".
        EXPECT_EQ(child.parent, given.category());
        EXPECT_EQ(child.index, given.index);
        EXPECT_EQ(child.step, 5);
        EXPECT_EQ(child.type, "");
        // The index runs one ahead of the number in the name: ketchup4 has index 5, and 5 - 1
        // gives ketchup_4_menu.png.
        EXPECT_EQ(child.image_file_name,
                  fmt::format("{}_{}_menu.png", given.category(), given.index - 1));
        EXPECT_EQ(child.icon_size(), (Size{120, 120}));
        EXPECT_TRUE(child.selectable && child.eatable && child.random_rotate);
        EXPECT_FALSE(child.is_out_image_fixed);
        EXPECT_EQ(Vec2(child.out_image_x, child.out_image_y), Vec2{});
        EXPECT_EQ(child.reference_point, ReferencePoint::center);
        EXPECT_EQ(child.out_image, given.out_image);
        EXPECT_EQ(child.out_size(), given.out_size);
        EXPECT_EQ(child.random_image, given.random_image);
        EXPECT_EQ(child.scale, given.scale);
        EXPECT_EQ(child.min_random_scale, given.scale);
        // The table is const and holds sounds without a suffix, so the suffix goes onto a copy.
        Names sounds = given.fx_sound;
        for (std::string& sound : sounds) {
            sound += ".ogg";
        }
        EXPECT_EQ(child.fx_sound, sounds);
        // The suffix is added only where there is a sound. An empty value has to stay nullopt,
        // because ".ogg" alone would not compare equal to it.
        EXPECT_EQ(child.fx_sound_moving, given.fx_sound_moving
                                             ? std::optional(*given.fx_sound_moving + ".ogg")
                                             : std::nullopt);
    }
}

TEST_F(Catalogue, TheGivenRecordsStandInTheirOrder) {
    // Gives the index of the first record of that name, or items.size() if there is none;
    // items.at() then throws for the positions counted on from it.
    const auto position_of = [&](const std::string& name) {
        return std::ranges::find(items, name, &ItemRecord::name) - items.begin();
    };
    const std::ptrdiff_t ketchup = position_of("ketchup");
    const std::ptrdiff_t herbs = position_of("herbs");
    // Positions 0 to 2 belong to the three given doughs, so the category can stand at 3 at the
    // earliest.
    EXPECT_GT(ketchup, 2);
    for (std::ptrdiff_t child = 0; child < 8; ++child) {
        // The first 8 rows of given_children are the ketchup ones, the next 3 the herbs and the
        // last 8 the toys, so the groups start at rows 0, 8 and 11. A row added to the table
        // shifts these offsets.
        EXPECT_EQ(items.at(ketchup + 1 + child).name, given_children[child].name);
    }
    // The category and its 8 children take 9 places, and herbs follows without a gap.
    EXPECT_EQ(herbs, ketchup + 9);
    for (std::ptrdiff_t child = 0; child < 3; ++child) {
        EXPECT_EQ(items.at(herbs + 1 + child).name, given_children[8 + child].name);
    }
    for (std::size_t toy = 0; toy < 8; ++toy) {
        // Counted from the end, since the toys close the catalogue: with toy = 7 this is the last
        // record, which must match row 18.
        EXPECT_EQ(items.at(items.size() - 8 + toy).name, given_children[11 + toy].name);
    }
}

}  // namespace
}  // namespace fornelo
