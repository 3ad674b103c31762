#include <gtest/gtest.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

class SessionTest : public testing::Test, public TestFrame {
protected:
    void start_with(std::string_view content) {
        ASSERT_TRUE(files.write("session.dat", content));
        session.load();
    }
    Json stored() const { return frame.utils.tables.loadTable("session.dat"); }
    Json fresh() const { return {{"music", true}, {"sound", true}, {"first_run", clock.now()}}; }
};

TEST_F(SessionTest, AMissingOrUnusableFileIsAFirstStart) {
    EXPECT_EQ(stored(), fresh());
    for (const char* content : {"", "{\"music\":fal", "{}", "[false]", "7",
                                R"({"music":0,"sound":"no","first_run":"5","adid_removed":1})"}) {
        virtual_clock.skip(100);
        start_with(content);
        EXPECT_EQ(stored(), fresh()) << content;
    }
}

TEST_F(SessionTest, ACompleteFileIsLeftAloneAndUnknownKeysSurviveASave) {
    const std::string content =
        R"({ "music": false, "sound": true, "first_run": 5, "coppa": "false", "new": {"a": [1]} })";
    start_with(content);
    EXPECT_EQ(files.read("session.dat"), content);
    EXPECT_FALSE(session.music);
    EXPECT_TRUE(session.coppa_is_false());

    session.adid_removed = true;
    session.save();
    Json expected = Json::parse(content);
    expected["adid_removed"] = true;
    EXPECT_EQ(stored(), expected);
}

TEST_F(SessionTest, AChangeThatCouldNotBeWrittenGoesWithTheNextSave) {
    files.may_write = [](std::string_view) { return false; };
    session.sound = false;
    session.save();
    EXPECT_EQ(stored(), fresh());

    files.may_write = nullptr;
    session.save();
    EXPECT_EQ(stored()["sound"], false);
}

TEST(TableFiles, FailuresAreAnswersExceptForAMissingName) {
    TestRuntime runtime;
    TableFiles tables(runtime.files);
    EXPECT_FALSE(tables.saveTable({1, 2}, "no_folder/list.json"));
    EXPECT_FALSE(tables.fileExists("list.json"));
    EXPECT_TRUE(tables.loadTable("list.json").is_null());
    EXPECT_TRUE(tables.loadTable("config/hosts.json", Directory::resources).is_object());
    EXPECT_THROW(tables.fileExists(""), std::invalid_argument);
}

}  // namespace
}  // namespace fornelo
