/*
 * Runs a chain of three downloads against a fake HTTP client and checks the order in which its
 * callbacks come. A test starts a job, answers one address at a time through answer, which also
 * lets the frames pass that a reply needs, and then reads heard.
 */
#include "engine/io/download_chain.h"

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

struct DownloadChainTest : testing::Test {
    DownloadChain::Job job(Millis delay = 0) {
        return {.downloads = {{"/a", "a.png"}, {"/b", "b.png"}, {"/c", "c.png"}},
                .delay = delay,
                .on_stored = [this](const Download& file) { heard.push_back(file.url); },
                .on_failed = [this](const auto&, const auto&) { heard.push_back("failed"); },
                .on_finished = [this] { heard.push_back("finished"); }};
    }

    bool answer(std::string_view url, int status = 200) {
        const bool asked = runtime.http.answer(url, {.status = status, .response = "bytes"});
        // A frame for the reply, and one for its check and store off the frame.
        runtime.wait(2 * TestRuntime::frame_time);
        return asked;
    }

    TestRuntime runtime;
    // Held in an optional so that a callback can destroy the chain while it runs.
    std::optional<DownloadChain> chain{std::in_place, runtime};
    std::vector<std::string> heard;
};

TEST_F(DownloadChainTest, FetchesWhatIsMissingOneAtATimeAfterTheDelay) {
    ASSERT_TRUE(runtime.files.write("b.png", "old"));
    chain->start(job(100));
    // Nothing has been asked for yet, as the 100 ms are not over.
    EXPECT_FALSE(answer("/a"));
    runtime.wait(150);
    // Only /a is out: /c waits its turn and b.png is already stored.
    EXPECT_EQ(runtime.http.requests.size(), 1u);
    EXPECT_TRUE(answer("/a"));
    runtime.wait(150);
    EXPECT_TRUE(answer("/c"));
    EXPECT_THAT(heard, ElementsAre("/a", "/c", "finished"));
    EXPECT_EQ(runtime.files.read("b.png"), "old");
}

TEST_F(DownloadChainTest, AFailureEndsItAndLeavesNoFile) {
    chain->start(job());
    answer("/a", 404);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(chain->active());
    EXPECT_FALSE(runtime.files.exists("a.png"));
    EXPECT_EQ(runtime.http.requests.size(), 1u);
}

TEST_F(DownloadChainTest, ACallbackMayDestroyIt) {
    auto fatal = job();
    fatal.on_stored = [this](const Download&) { chain.reset(); };
    chain->start(fatal);
    answer("/a");
    // With the chain gone, /b is not asked for and no end is reported.
    EXPECT_FALSE(answer("/b"));
    EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace fornelo
