/*
 * Exercises Files on a temporary directory with real files, links and limits, and compares what it
 * reads with what lies on the disk. A write can still be under way when its call returns, so
 * all_files flushes before it lists the directories. Two tests run a second thread in the part of
 * another program that changes a directory during reads or writes; they count wrong results over
 * thousands of rounds, since one round would seldom hit the moment between two steps.
 */
#include "engine/io/files.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/directories.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;
using testing::UnorderedElementsAre;

struct FilesTest : testing::Test {
    // Members are set up before this body runs, so files is built on directories that do not exist
    // yet.
    FilesTest() {
        for (const char* folder : {"documents", "temporary", "resources"}) {
            fs::create_directory(root.path() / folder);
        }
    }

    /// What the disk holds, once the writes are done.
    std::vector<std::string> all_files() {
        files.flush();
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
    // Shorter than the text before it and with a zero byte inside: the s suffix keeps all three
    // bytes, and no tail of the old text may remain.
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
    // The folder has to exist, or the name that goes through cache/.. could fail for want of it
    // and prove nothing.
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

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    files.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes; a lowered hard limit could not be raised again without
    // privileges.
    const rlimit tiny{8, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // True says only that the write was taken on; it fails later, and the flush has to come before
    // the limit is lifted.
    EXPECT_TRUE(files.write("save", "more than eight bytes"));
    files.flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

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

    // The link itself gives way to a file, and below to a folder, so later writes land in
    // documents and the link's target keeps its content.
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

// Another program swaps a folder of the temporary directory for a link to one outside, and back,
// as fast as it can.
TEST_F(FilesTest, NoReadOrWriteGoesOutsideWhileAFolderIsSwappedForALink) {
    const fs::path outside = root.path() / "resources";
    const fs::path folder = root.path() / "temporary/cache";
    const fs::path kept = root.path() / "temporary/kept";
    std::ofstream(outside / "file") << "outside";
    fs::create_directory(folder);
    std::ofstream(folder / "file") << "inside";
    std::atomic<bool> done = false;
    std::jthread swapper([&] {
        while (!done) {
            fs::rename(folder, kept);
            fs::create_directory_symlink(outside, folder);
            // Removes the link, not the directory it leads to.
            fs::remove(folder);
            fs::rename(kept, folder);
        }
    });

    int read_outside = 0;
    for (int read = 0; read < 200'000; ++read) {
        // A read that falls between two steps of a swap may find nothing; only the content from
        // outside counts here.
        read_outside += files.read("cache/file", Directory::temporary) == "outside";
    }
    for (int write = 0; write < 20'000; ++write) {
        std::ignore = files.write("cache/written", "ours", Directory::temporary);
        files.remove("cache/file", Directory::temporary);
    }
    done = true;
    // Each round ends with the real folder back in place, so the listing below starts from there.
    swapper.join();

    EXPECT_EQ(read_outside, 0);
    EXPECT_THAT(all_files(), UnorderedElementsAre("resources/file", "temporary/cache/written"));
}

TEST_F(FilesTest, AFileReplacedDuringReadsIsReadWholeOldOrNew) {
    const std::string old_content(100, 'o');
    const std::string new_content(10'000, 'n');
    const fs::path file = root.path() / "temporary/file";
    const fs::path draft = root.path() / "temporary/draft";
    std::ofstream(file) << old_content;
    std::atomic<bool> done = false;
    // Another program, which replaces the file as a whole.
    std::jthread replacer([&] {
        for (int write = 0; !done; ++write) {
            // The stream is a temporary and closes at the end of this statement, so the draft is
            // complete before the rename.
            std::ofstream(draft) << (write % 2 == 0 ? new_content : old_content);
            fs::rename(draft, file);
        }
    });

    int torn = 0;
    for (int read = 0; read < 20'000; ++read) {
        const auto content = files.read("file", Directory::temporary);
        // An empty optional differs from both texts, so a read that finds no file counts as torn
        // too.
        torn += content != old_content && content != new_content;
    }
    done = true;
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace fornelo
