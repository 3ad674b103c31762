#include "engine/io/files.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/directories.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;
using testing::UnorderedElementsAre;

struct FilesTest : testing::Test {
    FilesTest() {
        for (const char* folder : {"documents", "temporary", "resources"}) {
            fs::create_directory(root.path() / folder);
        }
    }

    std::vector<std::string> all_files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().lexically_relative(root.path()));
            }
        }
        return names;
    }

    TemporaryDirectory root;
    Files files{{root.path() / "documents", root.path() / "temporary", root.path() / "resources"}};
};

TEST_F(FilesTest, WritesReplacesAndRemovesInTheNamedDirectory) {
    EXPECT_FALSE(files.write("cache/a", "no folder yet"));
    ASSERT_TRUE(files.make_folder("cache"));
    EXPECT_TRUE(files.make_folder("cache"));
    EXPECT_TRUE(files.write("cache/a", "a long first text"));
    EXPECT_TRUE(files.write("cache/a", "b\0c"s));
    EXPECT_TRUE(files.write("empty", "", Directory::temporary));
    EXPECT_FALSE(files.write("bundled", "x", Directory::resources));
    EXPECT_FALSE(files.write("cache", "a folder is in the way"));

    EXPECT_EQ(files.read("cache/a"), "b\0c"s);
    EXPECT_EQ(files.read("empty", Directory::temporary), "");
    EXPECT_EQ(files.read("cache"), std::nullopt);
    EXPECT_THAT(all_files(), UnorderedElementsAre("documents/cache/a", "temporary/empty"));

    EXPECT_TRUE(files.remove("cache/a"));
    EXPECT_FALSE(files.exists("cache/a"));
    EXPECT_FALSE(files.remove("cache/a"));
}

TEST_F(FilesTest, NoNameLeavesItsDirectory) {
    ASSERT_TRUE(files.write("secret", "kept", Directory::temporary));
    ASSERT_TRUE(files.make_folder("cache"));
    for (const std::string& name : {"../temporary/secret"s, "cache/../../temporary/secret"s,
                                    (root.path() / "temporary/secret").string(), "a\0b"s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.read(name));
        EXPECT_FALSE(files.write(name, "overwritten"));
        EXPECT_FALSE(files.remove(name));
        EXPECT_FALSE(files.make_folder(name));
    }
    EXPECT_EQ(files.read("secret", Directory::temporary), "kept");
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomSaysSoAndLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = files.write("save", "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_THAT(all_files(), UnorderedElementsAre("documents/save"));
}

TEST_F(FilesTest, NothingOutsideIsReadWrittenOrRemovedThroughALink) {
    const fs::path outside = root.path() / "resources";
    const fs::path documents = root.path() / "documents";
    std::ofstream(outside / "secret") << "kept";
    std::ofstream(outside / ".draft-abc123") << "not ours";
    fs::create_directory_symlink(outside, documents / "cache");
    fs::create_symlink(outside / "secret", documents / "save");

    for (const char* name : {"cache/secret", "save"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.read(name));
        EXPECT_FALSE(files.path(name, Directory::documents));
    }
    EXPECT_FALSE(files.write("cache/secret", "overwritten"));
    EXPECT_FALSE(files.remove("cache/secret"));
    EXPECT_FALSE(files.has_folder("cache"));
    files.remove_drafts("cache");

    EXPECT_TRUE(files.write("save", "a file of its own"));
    EXPECT_TRUE(files.make_folder("cache"));
    files.remove_drafts("cache");
    EXPECT_TRUE(files.write("cache/secret", "ours"));
    EXPECT_EQ(files.read("cache/secret"), "ours");
    EXPECT_EQ(files.read("secret", Directory::resources), "kept");
    EXPECT_TRUE(fs::exists(outside / ".draft-abc123"));
    EXPECT_THAT(all_files(), UnorderedElementsAre("documents/save", "documents/cache/secret",
                                                  "resources/secret", "resources/.draft-abc123"));
}

}  // namespace
}  // namespace fornelo
