#include "engine/io/picture_shelf.h"

#include <gmock/gmock.h>

#include "host/directories.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAreArray;

constexpr std::uintmax_t budget = 10;

struct PictureShelfTest : testing::Test {
    PictureShelfTest() { fs::create_directory(root.path() / "documents"); }

    /// Lists the pictures, and stores those that the shelf admits, of so many bytes each.
    void store(PictureShelf& shelf, const std::vector<std::string>& names, std::size_t bytes) {
        shelf.list(names);
        for (const std::string& name : names) {
            if (shelf.admit(name, bytes)) {
                ASSERT_TRUE(files.write(name, std::string(bytes, 'x')));
            }
        }
    }

    std::vector<std::string> stored() {
        files.flush();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root.path() / "documents")) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    TemporaryDirectory root;
    Files files{{root.path() / "documents", root.path() / "temporary", root.path() / "resources"}};
};

TEST_F(PictureShelfTest, TheLeastRecentlyListedGoFirstAndAListThatDoesNotFitKeepsWhatFits) {
    {
        PictureShelf shelf(files, budget);
        store(shelf, {"a.png"}, 4);
        store(shelf, {"b.png"}, 4);
        // Listed again, so it stays while the one listed before it goes.
        shelf.list({"a.png"});
        store(shelf, {"c.png"}, 4);
        EXPECT_THAT(stored(),
                    UnorderedElementsAreArray({"a.png", "c.png", "downloaded_pictures.json"}));
        // None of a list makes room for another of it.
        store(shelf, {"d.png", "e.png"}, 7);
        EXPECT_THAT(stored(), UnorderedElementsAreArray({"d.png", "downloaded_pictures.json"}));
        EXPECT_FALSE(shelf.admit("huge.png", budget + 1));
    }
    // The next run knows what the last one stored, and in which order.
    PictureShelf shelf(files, budget);
    EXPECT_EQ(shelf.stored_bytes(), 7u);
    store(shelf, {"f.png"}, 4);
    store(shelf, {"g.png"}, 4);
    EXPECT_THAT(stored(),
                UnorderedElementsAreArray({"f.png", "g.png", "downloaded_pictures.json"}));
}

TEST_F(PictureShelfTest, ADamagedLedgerRemovesNothingButPicturesAndAPictureOfBeforeIsCounted) {
    ASSERT_TRUE(files.write("session.dat", "the child's pizzas"));
    ASSERT_TRUE(files.write("old.png", std::string(4, 'x')));
    ASSERT_TRUE(files.write("downloaded_pictures.json", R"({"listings": "x", "pictures": {
        "session.dat": {"bytes": 4, "listed": 1}, "../up.png": {"bytes": 4, "listed": 1},
        "gone.png": {"bytes": -3, "listed": 1}, "far.png": {"bytes": 1e300, "listed": 1}}})"));
    PictureShelf shelf(files, budget);
    store(shelf, {"new.png"}, budget - 1);
    EXPECT_EQ(shelf.stored_bytes(), budget - 1);
    // A picture stored before the ledger was counts once a list names it.
    shelf.list({"old.png"});
    EXPECT_EQ(shelf.stored_bytes(), budget + 3);
    store(shelf, {"new.png"}, budget);
    EXPECT_THAT(stored(),
                UnorderedElementsAreArray({"session.dat", "new.png", "downloaded_pictures.json"}));
}

}  // namespace
}  // namespace fornelo
