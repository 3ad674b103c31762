/*
 * Feeds damaged, deeply nested and interrupted texts to the parser, and values of many kinds to
 * the readers, which must give a fallback rather than throw.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

namespace fornelo {
namespace {

TEST(Json, ParsingRefusesDamageAndAbsurdNesting) {
    for (const char* damaged : {"", "{", "[1,]", "{} x", "\"\xff\"", "1e999"}) {
        EXPECT_FALSE(json::parse(damaged).has_value()) << damaged;
    }
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(json::parse(nested(20)).has_value());
    EXPECT_FALSE(json::parse(nested(100'000)).has_value());
    // The escaped backslash ends before the quote, so the string closes and the brackets after it
    // count as nesting; below, the quote is escaped and the brackets are text.
    EXPECT_FALSE(json::parse(R"(["\\",)" + nested(100'000) + "]").has_value());
    EXPECT_TRUE(json::parse(R"(["\")" + nested(100) + "\"]").has_value());
}

TEST(Json, AParseAskedToStopGivesNothing) {
    std::stop_source stop;
    stop.request_stop();
    // Even a text of a single token has to notice the stop.
    for (const char* text : {"null", "true", "-1", "2", "0.5", R"("a")", "[]", R"({"a": 1})"}) {
        EXPECT_TRUE(json::parse(text).has_value()) << text;
        EXPECT_FALSE(json::parse(text, stop.get_token()).has_value()) << text;
    }
}

TEST(Json, ATextCutInsideACharacterCanBeWrittenAndReadBack) {
    // Six bytes of text and two of the character's four: the broken rest comes back as one U+FFFD,
    // in the key as in the value.
    const std::string cut = std::string("pizza 🍕").substr(0, 8);
    const auto read = json::parse(json::dump({{cut, cut}}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(json::member(*read, "pizza \uFFFD"), "pizza \uFFFD");
}

TEST(Json, ReadersTakeAnyTypeWithoutThrowing) {
    // Zero counts as set while false does not, "-2.9" loses its fraction to give -2, and 1e300 is
    // held at the largest int.
    const struct {
        Json value;
        bool is_set;
        std::optional<int> whole;
        std::string text;
    } cases[] = {
        {nullptr, false, std::nullopt, ""},
        {false, false, std::nullopt, "false"},
        {true, true, std::nullopt, "true"},
        {0, true, 0, "0"},
        {1.0, true, 1, "1"},
        {"-2.9", true, -2, "-2.9"},
        {1e300, true, std::numeric_limits<int>::max(), "1e+300"},
        {"soon", true, std::nullopt, "soon"},
        {Json::array({7}), true, std::nullopt, "[7]"},
    };
    for (const auto& [value, is_set, whole, text] : cases) {
        SCOPED_TRACE(json::dump(value));
        EXPECT_EQ(json::is_set(value), is_set);
        EXPECT_EQ(json::to_whole(value), whole);
        EXPECT_EQ(json::to_text(value), text);
        EXPECT_TRUE(json::member(value, "key").is_null());
        EXPECT_TRUE(json::members(value).empty());
        EXPECT_EQ(json::elements(value).empty(), !value.is_array());
    }
}

}  // namespace
}  // namespace fornelo
