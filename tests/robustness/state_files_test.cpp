/*
 * Checks that the game still plays when its saved files are damaged, too large, left half-written
 * or impossible to write. The fixture holds a server, a data folder and the options for starting
 * games, so games started one after another on the same options find each other's files. An online
 * tour makes the game save its state, and a short stretch of kitchen play then shows that it
 * survived.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "frame/database.h"
#include "support/kitchen_player.h"
#include "support/online_tour.h"
#include "support/server/default_routes.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;
using Damage = std::string (*)(const std::string& content);

const std::set<std::string> all_sights{"notice", "more games", "carousel", "network ad",
                                       "house ad"};

// The keys are paths relative to the folder, so each content can be written back under the same
// name.
Contents contents_of(const fs::path& folder) {
    Contents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path());
            contents[fs::relative(entry, folder)] = {std::istreambuf_iterator(file), {}};
        }
    }
    return contents;
}

/// The same keys, with this in place of every plain value.
std::string with_values(const std::string& content, const Json& value) {
    // Content that is not JSON becomes null, which flattens to a single value: with "text" the
    // whole file turns into that one quoted word.
    Json flat = json::parse(content).value_or(Json()).flatten();
    for (Json& member : flat) {
        member = value;
    }
    return flat.unflatten().dump();
}

class StateFiles : public testing::Test {
protected:
    StateFiles() {
        add_default_routes(server);
        options.config["rateDialog"] = true;
    }

    static void expect_to_play(TestApp& game) {
        kitchen_player::next(game);
        kitchen_player::leave(game);
    }

    StandInServer server;
    TemporaryDirectory data;
    // The options read the server's configuration and the folder's path while they are built, so
    // they must stay declared after both.
    TestOptions options{.device = android_device(),
                        .config = server.config(),
                        .screen = {360, 640},
                        .data = data.path()};
};

struct DamageCase {
    const char* name;
    Damage damage;
};

// "Garbage" gives its length because the text contains a zero byte, at which it would otherwise
// end. "Oversized" adds blanks alone, so JSON stays valid and the size is what counts against it.
const DamageCase damages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutShort", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"Garbage", [](const std::string&) { return std::string("\xff\0{~:<=>\x89PNG", 12); }},
    {"AList", [](const std::string&) { return std::string("[1, [], null]"); }},
    {"ANumber", [](const std::string&) { return std::string("7"); }},
    {"TextsForValues", [](const std::string& good) { return with_values(good, "text"); }},
    {"HugeValues", [](const std::string& good) { return with_values(good, 1e308); }},
    {"HugeNegativeValues", [](const std::string& good) { return with_values(good, -1e308); }},
    {"Oversized",
     [](const std::string& good) { return good + std::string(state_file_limit, ' '); }},
};

class DamagedFiles : public StateFiles, public testing::WithParamInterface<DamageCase> {};

// A damaged file can keep another from being read, so they are damaged in two halves.
TEST_P(DamagedFiles, DoNotKeepTheGameFromPlaying) {
    {
        // The inner block destroys this game before its files are read. Its tour must see all the
        // sights, or some files might be missing from the set to damage.
        TestApp game(options);
        ASSERT_EQ(take_online_tour(game), all_sights);
        Database(game.engine).create();
    }
    const Contents good = contents_of(data.path());
    // With three files, the first round damages the second and the next round damages the first
    // and third. Both rounds write all the good files anew, so damage from the first does not
    // carry over.
    for (const bool odd_ones : {false, true}) {
        bool is_odd = false;
        for (const auto& [name, content] : good) {
            is_odd = !is_odd;
            std::ofstream(data.path() / name)
                << (is_odd == odd_ones ? GetParam().damage(content) : content);
        }
        TestApp game(options);
        take_online_tour(game);
        expect_to_play(game);
    }
}

INSTANTIATE_TEST_SUITE_P(StateFiles, DamagedFiles, testing::ValuesIn(damages),
                         [](const auto& test) { return test.param.name; });

/// The writes of a first start are shared out among so many tests.
constexpr int shares = 4;

class FailingWrite : public StateFiles, public testing::WithParamInterface<int> {};

TEST_P(FailingWrite, DoesNotKeepAFirstStartFromPlaying) {
    options.data.clear();
    // Each round fails one write, counted from 0: parameter 1 takes writes 1, 5, 9 and so on. The
    // loop ends with the first run that makes too few writes to reach the failing one.
    for (int failing = GetParam();; failing += shares) {
        SCOPED_TRACE(failing);
        int writes = 0;
        TestApp game(options);
        game.engine.files.may_write = [&](std::string_view) { return writes++ != failing; };
        take_online_tour(game);
        expect_to_play(game);
        if (writes <= failing) {
            // More writes than shares means that each of the parameters 0 to 3 has failed at least
            // one write.
            EXPECT_GT(writes, shares);
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StateFiles, FailingWrite, testing::Range(0, shares));

/// Exactly `size` bytes: `head`, then as many "x" as it takes, then `tail`.
void write_padded(const fs::path& file, std::string_view head, std::string_view tail,
                  std::uintmax_t size) {
    // The size must be at least that of head and tail together, as the unsigned subtraction would
    // otherwise wrap round to a huge count.
    std::ofstream(file) << head << std::string(size - head.size() - tail.size(), 'x') << tail;
}

TEST_F(StateFiles, AFileLargerThanAnyThatWeWriteCountsAsDamaged) {
    constexpr Seconds saved_first_run = 5;
    // Both sizes hold well-formed content, so the one byte over the limit decides alone whether
    // the saved values or the defaults are found.
    for (const std::uintmax_t size : {state_file_limit, state_file_limit + 1}) {
        SCOPED_TRACE(size);
        write_padded(data.path() / "session.dat",
                     R"({"music": false, "sound": true, "first_run": 5, "pad": ")", "\"}", size);
        write_padded(data.path() / "options.data",
                     "rate_dialog_choice<=>2~rate_dialog_first_show_date<=>5~pad<=>", "~", size);
        TestApp game(options);
        game.start();

        const bool damaged = size > state_file_limit;
        EXPECT_EQ(game.frame.session.music, damaged);
        EXPECT_EQ(game.frame.session.first_run == saved_first_run, !damaged);
        const RateChoice choice = Database(game.engine).getRateDialog().choice;
        EXPECT_EQ(choice, damaged ? RateChoice::may_ask : RateChoice::rated);
    }
}

TEST_F(StateFiles, AStartRemovesTheDraftsThatAKillLeftInOurFoldersAndNothingElse) {
    const std::vector<std::string> drafts{".draft-a1B2c3", "xpcache/.draft-Zz09aQ"};
    // These names each miss the pattern in one way: nothing after the dash, a longer ending,
    // something before the dot, five characters instead of six, or a folder that is not the
    // game's.
    const std::vector<std::string> others{".draft-", ".draft-notes.txt", "my.draft-a1B2c3",
                                          "xpcache/.draft-a1B2c", "photos/.draft-a1B2c3"};
    for (const char* folder : {"xpcache", "photos"}) {
        fs::create_directory(data.path() / folder);
    }
    for (const auto* names : {&drafts, &others}) {
        for (const auto& name : *names) {
            std::ofstream(data.path() / name) << R"({"music": fa)";
        }
    }
    TestApp game(options);
    take_online_tour(game);
    game.engine.files.flush();
    for (const auto& name : drafts) {
        EXPECT_FALSE(fs::exists(data.path() / name)) << name;
    }
    for (const auto& name : others) {
        EXPECT_TRUE(fs::exists(data.path() / name)) << name;
    }
}

TEST_F(StateFiles, TheGamePlaysWhereNothingCanBeWritten) {
    // Permissions would not hold back root. One folder refuses files, the other can't be made.
    for (const char* folder : {"/proc/self/fdinfo", "/dev/null/fornelo"}) {
        options.data = folder;
        TestApp game(options);
        take_online_tour(game);
        expect_to_play(game);
        kitchen_player::go_to_table(game);
        // Beyond the usual play, a minigame must still open its window.
        game.tap("button_minigame_11.png");
        EXPECT_TRUE(game.wait_until([&] { return game.shows("window_main_1.png"); }));
    }
}

}  // namespace
}  // namespace fornelo
