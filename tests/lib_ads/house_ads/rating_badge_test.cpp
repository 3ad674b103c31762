/*
 * Checks the badge's star and number arithmetic on its own, then the drawn badge as built from a
 * creative's JSON.
 */
#include "lib_ads/house_ads/rating_badge.h"

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

TEST(RatingBadge, StarsFillByTenthsWithinTheirRange) {
    // The fourth star gets 0.75 of a star, 7.5 tenths, which rounds up to 8; likewise 0.96 rounds
    // to a full star.
    EXPECT_THAT(star_tenths(3.75), ElementsAre(10, 10, 10, 8, 0));
    EXPECT_THAT(star_tenths(0.96), ElementsAre(10, 0, 0, 0, 0));
    EXPECT_THAT(star_tenths(1e300), ElementsAre(10, 10, 10, 10, 10));
    EXPECT_THAT(star_tenths(-2), ElementsAre(0, 0, 0, 0, 0));
}

TEST(RatingBadge, OnlyTheLeadingDigitsAreGrouped) {
    // Grouping stops at the first character that is no digit, so an exponent or a fraction stays
    // as it is, and a minus sign is not counted as a digit.
    const std::pair<double, const char*> cases[] = {
        {999, "999"},       {1234567, "1 234 567"},    {-123456, "-123 456"},
        {1e20, "1e+20"},    {1234.5678, "1 234.5678"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(with_grouped_digits(number), text);
    }
}

TEST(RatingBadge, DrawsThePartsThatTheCreativeShows) {
    TestEngine screen;
    const auto draw = [&](const char* creative) {
        screen.engine.stage.add<RatingBadge>(read_creative(Json::parse(creative)).rating,
                                             RatingStyle{});
    };
    // Stars are hidden by false, and a user count that is no number is not drawn even when it is
    // to be shown.
    draw(R"({"rating_value": 4, "rating_show": false, "users_value": "many", "users_show": 1})");
    EXPECT_TRUE(screen.objects().empty());

    // Only the stage's second badge leaves objects, so the counts below are its own. Neither 0 nor
    // "0" hides a part; false does.
    draw(R"({"rating_value": "3.75", "rating_show": 0, "users_value": 5000, "users_show": "0"})");
    const auto stars = screen.all("lib_ads/lib_ads_mivora/star_rate.png");
    // Must stop the test here on a mismatch, as the lines below index up to the fifth star.
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(stars[3].frame, 9);
    EXPECT_NEAR(stars[0].centre().x, -102.5 + 7 + 5.56, 1e-9);
    EXPECT_NEAR(stars[4].centre().x, -102.5 + 74 - 5.56, 1e-9);
    EXPECT_NEAR(screen.find("5 000").box.left, -102.5 + 81 + 14, 1e-9);
}

}  // namespace
}  // namespace fornelo
