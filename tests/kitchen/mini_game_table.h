/*
 * Gives mini-game tests an app to run on and a check that a finished game has cleaned up. The
 * constructor brings up the table scene, lets it settle and records the stats; the closing check
 * compares against them. A test sets game and passes on count_exit() in between.
 */
#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "kitchen/mini_game.h"
#include "support/test_app.h"

namespace fornelo {

/// The app on a scene where nothing moves, so that all that happens is a mini-game's doing.
class MiniGameTable : public TestApp {
    class StillScene : public Scene {
    public:
        using Scene::Scene;
    };

public:
    explicit MiniGameTable(const TestOptions& options = {}) : TestApp(options) {
        start();
        engine.scenes.define("table", [this](Group& layer) -> Scene& {
            auto& scene = layer.add<StillScene>();
            scene.add<Image>("promotion_bg.png", Size{400, 800}, Screen::centre);
            scene.add<Image>("logo_small.png", Size{300, 300}, Screen::centre);
            table = scene;
            return scene;
        });
        engine.scenes.go_to("table", 0);
        wait(1000);
        // Taken after the wait, so that the baseline is the settled scene. Anything still changing
        // would later look like a trace of the game.
        before_ = stats();
        journal.entries.clear();
    }

    Callback count_exit() {
        return [this] { ++exits; };
    }

    /// How often the sound has started.
    std::size_t heard(std::string_view name) const {
        return std::ranges::count(journal.values("sound", "file"), frame.sounds.file(name));
    }

    /// Call it in the frame in which the game has ended.
    void expect_left_without_a_trace() {
        for (int channel = 16; channel <= 19; ++channel) {
            EXPECT_FALSE(engine.audio.is_active(channel)) << "channel " << channel;
        }
        // The handle and the stats are looked at one frame later, once the ended game has been
        // removed.
        next_frame();
        EXPECT_FALSE(game);
        EXPECT_EQ(stats(), before_);
        EXPECT_EQ(table->position(), Vec2{});
        EXPECT_TRUE(temporary_files().empty());
        // The long wait gives a late second exit time to be counted.
        wait(5000);
        EXPECT_EQ(exits, 1);
    }

    std::vector<std::filesystem::path> temporary_files() const {
        // Writes out what is pending, so the listing is complete.
        engine.files.flush();
        const auto folder = engine.files.path("any", Directory::temporary)->parent_path();
        return {std::filesystem::directory_iterator(folder), {}};
    }

    Handle<Group> table;
    Handle<MiniGame> game;
    int exits = 0;

private:
    Stats before_;
};

}  // namespace fornelo
