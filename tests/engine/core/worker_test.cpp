#include "engine/core/worker.h"

#include <atomic>
#include <future>
#include <latch>

#include <gmock/gmock.h>

#include "failing_allocations.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
constexpr std::chrono::seconds patience{10};
constexpr std::chrono::milliseconds a_moment{1};

struct WorkerTest : testing::Test, Owner {
    /// Runs updates until the worker has nothing left, and says how many it took.
    int drain(Worker& worker) {
        int updates = 0;
        while (worker.pending() > 0 && updates < 1000) {
            worker.settle(patience);
            worker.update();
            ++updates;
        }
        return updates;
    }

    Errors errors;
    std::vector<std::string> reported;
    Task reports = errors.caught.listen(
        *this, [this](const UnhandledError& error) { reported.push_back(error.message); });
};

TEST_F(WorkerTest, FinishesInOrderOnALaterUpdateAndReportsWhatWasThrown) {
    Worker worker(errors, 3);
    std::vector<int> finished;
    for (int piece = 0; piece < 6; ++piece) {
        worker.run(
            *this,
            [piece](std::stop_token) {
                std::this_thread::sleep_for(std::chrono::milliseconds(6 - piece));
                if (piece == 2) {
                    throw std::runtime_error("no room");
                }
            },
            [&finished, piece] { finished.push_back(piece); });
    }
    worker.settle(patience);
    EXPECT_TRUE(finished.empty());
    worker.update();
    EXPECT_THAT(finished, ElementsAre(0, 1, 3, 4, 5));
    EXPECT_THAT(reported, ElementsAre("no room"));
}

TEST_F(WorkerTest, WorkWhoseTaskEndedIsNeverRunWhereverItWaits) {
    Worker worker(errors);
    std::promise<void> release;
    worker.run(*this, [gate = release.get_future().share()](std::stop_token) { gate.wait(); });
    std::atomic<int> ran = 0;
    const auto count = [&ran](std::stop_token) { ++ran; };
    const Task cancelled = worker.run(*this, count);
    {
        const Owner gone;
        worker.run(gone, count);
    }
    const Task kept = worker.run(*this, count);
    cancelled.cancel();
    worker.update();
    release.set_value();
    drain(worker);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(kept.active());
}

TEST_F(WorkerTest, AskedToStopWhenDroppedCancelledOrDestroyed) {
    std::latch begun(3);
    std::atomic<int> stopped = 0;
    const auto until_stopped = [&](std::stop_token stop) {
        begun.count_down();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(a_moment);
        }
        ++stopped;
    };
    auto worker = std::make_unique<Worker>(errors, 3);
    auto dropped = std::make_unique<Owner>();
    worker->run(*dropped, until_stopped);
    const auto cancelled = std::make_shared<TaskState>();
    cancelled->owner = lifetime();
    worker->run(cancelled, until_stopped, {});
    worker->run(*this, until_stopped);
    begun.wait();

    dropped.reset();
    worker->update();
    worker->cancel(cancelled);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (stopped < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(a_moment);
    }
    EXPECT_EQ(stopped, 2);
    // The last stops only with the worker, which waits for it.
    worker.reset();
    EXPECT_EQ(stopped, 3);
}

TEST_F(WorkerTest, FinishTakesOnePieceOutOfTurn) {
    Worker worker(errors);
    std::promise<void> release;
    std::vector<std::string> finished;
    worker.run(
        *this, [gate = release.get_future().share()](std::stop_token) { gate.wait(); },
        [&] { finished.push_back("first"); });
    const auto needed = std::make_shared<TaskState>();
    needed->owner = lifetime();
    std::thread::id ran_on;
    worker.run(
        needed, [&ran_on](std::stop_token) { ran_on = std::this_thread::get_id(); },
        [&] { finished.push_back("needed"); });

    worker.finish(needed);
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    EXPECT_THAT(finished, ElementsAre("needed"));
    release.set_value();
    drain(worker);
    EXPECT_THAT(finished, ElementsAre("needed", "first"));
}

TEST_F(WorkerTest, FinishDropsATaskThatHasEndedAndCallsNothing) {
    for (const bool by_its_owner : {false, true}) {
        Worker worker(errors);
        std::optional<Owner> owner(std::in_place);
        const auto task = std::make_shared<TaskState>();
        task->owner = owner->lifetime();
        bool ran = false;
        bool called = false;
        worker.run(
            task, [&ran](std::stop_token) { ran = true; }, [&called] { called = true; });
        if (by_its_owner) {
            owner.reset();
        } else {
            worker.cancel(task);
        }
        worker.finish(task);
        drain(worker);
        EXPECT_FALSE(called) << by_its_owner;
        EXPECT_FALSE(ran) << by_its_owner;
        EXPECT_EQ(worker.pending(), 0u);
    }
}

// Whichever allocation of `run` fails, with however many pieces waiting before it, the piece is
// not given at all, and those given before and after it are finished as ever.
TEST_F(WorkerTest, ARunThatThrowsGivesNothingAndHoldsUpNothing) {
    for (const int waiting : {0, 1, 6, 7, 31, 32}) {
        for (int allocation = 0;; ++allocation) {
            // The second thread starts with the first piece given after the busy one.
            Worker worker(errors, 2);
            std::promise<void> release;
            std::vector<std::string> finished;
            worker.run(
                *this, [gate = release.get_future().share()](std::stop_token) { gate.wait(); },
                [&] { finished.push_back("busy"); });
            for (int piece = 0; piece < waiting; ++piece) {
                worker.run(*this, [](std::stop_token) {});
            }
            fail_allocation(allocation);
            try {
                worker.run(
                    *this, [](std::stop_token) {}, [&] { finished.push_back("given"); });
            } catch (const std::bad_alloc&) {
            }
            const bool thrown = allow_allocations();
            worker.run(
                *this, [](std::stop_token) {}, [&] { finished.push_back("after"); });
            release.set_value();
            drain(worker);
            if (!thrown) {
                EXPECT_THAT(finished, ElementsAre("busy", "given", "after"));
                EXPECT_GT(allocation, 1);
                break;
            }
            EXPECT_THAT(finished, ElementsAre("busy", "after")) << waiting << ' ' << allocation;
            EXPECT_EQ(worker.pending(), 0u);
        }
    }
}

TEST_F(WorkerTest, HeldResultsComeLateInOrderAndTheSameForTheSameSeed) {
    const auto updates_taken = [this](std::uint64_t seed) {
        Worker worker(errors, 2);
        worker.hold_results(seed, 4);
        std::vector<int> finished_in;
        int update = 0;
        for (int piece = 0; piece < 8; ++piece) {
            worker.run(
                *this, [](std::stop_token) {}, [&] { finished_in.push_back(update); });
        }
        while (worker.pending() > 0 && update < 100) {
            worker.settle(patience);
            ++update;
            worker.update();
        }
        return finished_in;
    };
    const std::vector<int> held = updates_taken(7);
    EXPECT_EQ(held, updates_taken(7));
    EXPECT_NE(held, updates_taken(8));
    EXPECT_TRUE(std::ranges::is_sorted(held));
    EXPECT_GT(held.back(), 1);
}

}  // namespace
}  // namespace fornelo
