#include "frame/load_save.h"

#include <gtest/gtest.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

TEST(Split, KeepsEmptyFieldsOnlyInTheMiddle) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"a~~b~", {"a", "", "b"}},
                                                                      {"~a", {"a"}},
                                                                      {"~~a", {"", "a"}},
                                                                      {"abc", {"abc"}},
                                                                      {"a~~", {"a", ""}},
                                                                      {"~", {}},
                                                                      {"", {}}};
    for (const auto& [whole, fields] : cases) {
        EXPECT_EQ(split(whole, "~"), fields) << whole;
    }
}

TEST(LoadSave, WritesRecordsAndReadsValuesByTheirLook) {
    TestRuntime runtime;
    const Json table = Json::parse(R"({"a":1.5,"b":"x","c":true,"d":"12","e":{},"t":{"x":5}})");
    ASSERT_TRUE(load_save::Save(runtime, table, "file"));

    EXPECT_EQ(runtime.files.read("file"), "a<=>1.5~b<=>x~c<=>true~d<=>12~t:x<=>5~");
    EXPECT_EQ(load_save::Load(runtime, "file"),
              Json::parse(R"({"a":1.5,"b":"x","c":true,"d":12,"t":{"x":5}})"));
}

TEST(LoadSave, SkipsDamagedRecordsAndReportsAMissingFile) {
    TestFrame app;
    EXPECT_TRUE(load_save::Load(app, "file").is_null());
    EXPECT_TRUE(app.has_printed("No data to load yet."));

    ASSERT_TRUE(app.files.write("file", "~~a<=>0x10~bare~u:bare~:~v:~<=>~t<=>1~t:x<=>y:lost~b<="));
    EXPECT_EQ(load_save::Load(app, "file"), Json::parse(R"({"a":16,"t":{"x":"y"}})"));
}

}  // namespace
}  // namespace fornelo
