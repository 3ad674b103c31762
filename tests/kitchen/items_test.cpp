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
    const ItemRecord& record(const std::string& name) const {
        const auto found = std::ranges::find(items, name, &ItemRecord::name);
        if (found == items.end()) {
            throw std::out_of_range("no record is named " + name);
        }
        return *found;
    }

    Names listed(int step, const std::string& parent, const std::string& type = "") const {
        Names names;
        for (const ItemRecord& item : items) {
            if (item.step == step && item.parent == parent && item.type == type) {
                names.push_back(item.name);
            }
        }
        return names;
    }

    const std::vector<ItemRecord> items = make_items(".ogg");
};

TEST_F(Catalogue, OpensWithFourDoughsThatTheOvenCanBakeAndServe) {
    EXPECT_EQ(items.front().name, "dough1");
    ASSERT_EQ(listed(1, ""), (Names{"dough1", "dough2", "dough3", "dough4"}));
    for (const std::string& name : listed(1, "")) {
        SCOPED_TRACE(name);
        const ItemRecord& dough = record(name);
        EXPECT_TRUE(dough.selectable && dough.is_out_image_fixed);
        EXPECT_EQ(dough.random_image, false);
        EXPECT_EQ(dough.out_image.size(), 3U);
        EXPECT_FALSE(dough.shadow.empty() || dough.mask.empty() || dough.plate_image.empty());
    }
}

TEST_F(Catalogue, EveryRecordCanBeReachedUnderANameOfItsOwn) {
    for (int step : {1, 2, 3, 5}) {
        EXPECT_LE(listed(step, "").size(), 4U) << "the navigator doesn't scroll, step " << step;
    }
    std::set<std::string> names;
    for (const ItemRecord& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(names.insert(item.name).second);
        EXPECT_EQ(item.selectable, !item.out_image.empty());
        if (!item.parent.empty()) {
            EXPECT_FALSE(record(item.parent).selectable);
            EXPECT_EQ(record(item.parent).step, item.step);
        }
    }
}

TEST_F(Catalogue, EachDoughHasFourSaucesThatLieExactlyOnIt) {
    for (const std::string& name : listed(1, "")) {
        const ItemRecord& dough = record(name);
        const Names sauces = listed(2, "sauce", name);
        EXPECT_EQ(sauces.size(), 4U) << name;
        for (const std::string& sauce_name : sauces) {
            SCOPED_TRACE(sauce_name);
            const ItemRecord& sauce = record(sauce_name);
            EXPECT_TRUE(sauce.is_out_image_fixed);
            EXPECT_EQ(sauce.out_image_width, dough.out_image_width);
            EXPECT_EQ(sauce.out_image_height, dough.out_image_height);
            EXPECT_EQ(sauce.out_image_y, dough.out_image_y);
        }
    }
}

TEST_F(Catalogue, CheesesAndToppingsBakeWithoutChangingSize) {
    for (const ItemRecord& item : items) {
        if (item.parent.empty() || item.parent == "sauce" || item.step > 3) {
            continue;
        }
        SCOPED_TRACE(item.name);
        EXPECT_FALSE(item.is_out_image_fixed);
        EXPECT_EQ(item.random_image, false);
        EXPECT_TRUE(item.out_image.size() == 2 || item.out_image.size() == 3);
        if (item.out_image_front.empty()) {
            EXPECT_FALSE(item.scale);
        } else {
            EXPECT_EQ(item.out_image_front.size(), item.out_image.size());
        }
    }
    EXPECT_FALSE(record("addons1").out_image_front.empty());
}

TEST_F(Catalogue, RandomScalesAreWholeTenths) {
    for (const ItemRecord& item : items) {
        if (item.min_random_scale) {
            SCOPED_TRACE(item.name);
            const double tenths = *item.min_random_scale * 10;
            EXPECT_DOUBLE_EQ(tenths, std::round(tenths));
            EXPECT_LE(tenths, 10);
            EXPECT_TRUE(item.scale);
        }
    }
}

TEST_F(Catalogue, NamesAndFilesFollowTheNumberWhateverTheOrder) {
    EXPECT_EQ(listed(5, "ketchup"), (Names{"ketchup1", "ketchup4", "ketchup5", "ketchup6",
                                           "ketchup3", "ketchup2", "ketchup7", "ketchup8"}));
    EXPECT_EQ(record("ketchup4").index, 5);
    EXPECT_EQ(record("ketchup4").image_file_name, "ketchup_4_menu.png");
    EXPECT_EQ(record("ketchup4").out_image, (Names{"ketchup_4-1.png", "ketchup_4-2.png"}));
    EXPECT_EQ(record("ketchup5").out_image, Names{"ketchup_5.png"});
    EXPECT_EQ(record("dough2").out_image, (Names{"dough_21.png", "dough_22.png", "dough_23.png"}));
}

TEST_F(Catalogue, SoundsEndInThePlatformsSuffix) {
    EXPECT_EQ(record("toy3").fx_sound, Names{"cabrio_start.ogg"});
    EXPECT_EQ(record("toy3").fx_sound_moving, "cabrio_moving.ogg");
    EXPECT_EQ(record("toy7").fx_sound_moving, std::nullopt);
    EXPECT_TRUE(record("herbs1").fx_sound.empty());
    EXPECT_EQ(make_items(".caf").back().fx_sound, Names{"star_magic.caf"});
}

}  // namespace
}  // namespace fornelo
