/*
 * Checks when a reply reaches its listener and what can keep it from getting there. Requests go to
 * a fake HTTP client, answer supplies the reply, and runtime.wait lets the frames pass in which
 * replies are delivered. A plain listener hears the reply in a frame; with a reader, the reply is
 * first read on another thread and the value is heard a frame later. In several tests a cancel, a
 * pause or the owner's end comes between those steps, so the order of the calls matters.
 */
#include "engine/io/network.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "support/test_runtime.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

struct NetworkTest : testing::Test {
    Network::Listener note() {
        return [this](const HttpReply& reply) { heard.push_back(reply.response); };
    }
    // Replies with the address itself, so heard tells which requests came through.
    void answer(const std::string& url) {
        ASSERT_TRUE(runtime.http.answer(url, {.status = 200, .response = url}));
    }

    TestRuntime runtime;
    std::vector<std::string> heard;
};

TEST_F(NetworkTest, EvenAnInstantReplyComesOnceAndInALaterFrame) {
    Task request;
    // The reply is there before the frame that sent the request is over, and still may not be
    // heard in it.
    runtime.timers.after(runtime, 0, [&] {
        request = runtime.network.get(runtime, "a", note());
        answer("a");
    });
    runtime.wait(1);
    EXPECT_TRUE(request.active());
    EXPECT_THAT(heard, ElementsAre());
    runtime.wait(100);
    EXPECT_FALSE(request.active());
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(NetworkTest, ARequestEndsWithItsOwnerOrItsTask) {
    std::optional<Owner> owner(std::in_place);
    runtime.network.get(*owner, "owned", note());
    runtime.network.get(runtime, "cancelled", note()).cancel();
    owner.reset();
    runtime.wait(1);
    // Ending the owner closes the first request, cancelling the task the second.
    EXPECT_FALSE(runtime.http.requests[0].open);
    EXPECT_FALSE(runtime.http.requests[1].open);
}

TEST_F(NetworkTest, AListenerMayCancelRequestAndThrow) {
    // The listener below throws on purpose, which would otherwise fail the test.
    runtime.fail_on_error.cancel();
    Task second;
    runtime.network.get(runtime, "first", [&](const HttpReply&) {
        second.cancel();
        runtime.network.get(runtime, "fourth", note());
        throw std::runtime_error("slip");
    });
    second = runtime.network.get(runtime, "second", note());
    runtime.network.get(runtime, "third", note());
    // All three replies are in before the frame, so second is cancelled with its reply already
    // waiting, and the throw must not stop third.
    for (const char* url : {"first", "second", "third"}) {
        answer(url);
    }
    runtime.wait(1);
    answer("fourth");
    runtime.wait(1);
    EXPECT_THAT(heard, ElementsAre("third", "fourth"));
}

TEST_F(NetworkTest, AReplyIsReadOffTheFrameAndHeardInTheNextFrame) {
    const auto frame_thread = std::this_thread::get_id();
    const auto read = [&](const HttpReply& reply) {
        EXPECT_NE(std::this_thread::get_id(), frame_thread);
        return "read " + reply.response;
    };
    runtime.network.get(runtime, "a", read,
                        [&](const HttpReply&, std::string& value) { heard.push_back(value); });
    answer("a");
    runtime.wait(TestRuntime::frame_time);
    EXPECT_THAT(heard, ElementsAre());
    runtime.wait(TestRuntime::frame_time);
    EXPECT_THAT(heard, ElementsAre("read a"));
}

TEST_F(NetworkTest, AReadReplyIsNotHeardAfterCancelOrTheOwnersEndAndAThrowIsReported) {
    std::vector<std::string> errors;
    runtime.fail_on_error.cancel();
    runtime.errors.caught.listen(
        runtime, [&](const UnhandledError& error) { errors.push_back(error.message); });
    std::optional<Owner> owner(std::in_place);
    const auto reading = [](const HttpReply& reply) {
        if (reply.response == "thrown") {
            throw std::runtime_error("unreadable");
        }
        return reply.response;
    };
    const Network::ReadListener<std::string> listener = [&](const HttpReply&, std::string& value) {
        heard.push_back(value);
    };
    const Task cancelled = runtime.network.get(runtime, "cancelled", reading, listener);
    runtime.network.get(*owner, "owned", reading, listener);
    runtime.network.get(runtime, "thrown", reading, listener);
    runtime.network.get(runtime, "kept", reading, listener);
    for (const char* url : {"cancelled", "owned", "thrown", "kept"}) {
        answer(url);
    }
    runtime.wait(TestRuntime::frame_time);
    // Both come after the frame that took up the replies and before the values are handed over, so
    // cancelled and owned are dropped at the last step.
    cancelled.cancel();
    owner.reset();
    runtime.wait(TestRuntime::frame_time);
    EXPECT_THAT(heard, ElementsAre("kept"));
    EXPECT_THAT(errors, ElementsAre("unreadable"));
}

// The runtime goes, as on a quit, while a large reply is being read: the reader is asked to stop,
// and its parse gives up rather than run to its end.
TEST_F(NetworkTest, AQuitStopsTheReaderOfALargeReply) {
    std::string large = "[";
    for (int element = 0; element < 1'000'000; ++element) {
        large += R"({"name": "margherita", "price": 10},)";
    }
    // The zero takes the place after the last comma, so the text is valid and only the stop can
    // make the parse fail.
    large += "0]";
    auto quitting = std::make_unique<TestRuntime>();
    // Atomic because the reader sets them on its own thread while this one looks.
    std::atomic<bool> begun = false;
    std::atomic<bool> parsed = false;
    quitting->network.get(
        *quitting, "large",
        [&](const HttpReply& reply, std::stop_token stop) {
            begun = true;
            parsed = json::parse(reply.response, stop).has_value();
            return 0;
        },
        [](const HttpReply&, int) {});
    ASSERT_TRUE(quitting->http.answer("large", {.status = 200, .response = large}));
    quitting->update(TestRuntime::frame_time);
    // Waits until the reader runs; a runtime destroyed earlier might never start it, and parsed
    // would be false for the wrong reason.
    while (!begun) {
        std::this_thread::yield();
    }
    quitting.reset();
    EXPECT_FALSE(parsed);
}

TEST_F(NetworkTest, APausedReadReplyWaitsAndHoldsUpNoOther) {
    const auto read = [](const HttpReply& reply) { return reply.response; };
    const Network::ReadListener<std::string> listener = [&](const HttpReply&, std::string& value) {
        heard.push_back(value);
    };
    const Task paused = runtime.network.get(runtime, "paused", read, listener);
    runtime.network.get(runtime, "next", read, listener);
    answer("paused");
    answer("next");
    runtime.wait(TestRuntime::frame_time);
    // The pause comes after the frame that took up the reply; one frame after the resume is enough
    // to hear it.
    paused.pause();
    runtime.wait(10 * TestRuntime::frame_time);
    EXPECT_THAT(heard, ElementsAre("next"));
    paused.resume();
    runtime.wait(TestRuntime::frame_time);
    EXPECT_THAT(heard, ElementsAre("next", "paused"));
}

TEST_F(NetworkTest, ADownloadStoresOnlyAGoodReply) {
    const struct {
        HttpReply reply;
        bool stored;
        // Left out in all cases but the last, whose name leads out of the directory.
        std::string filename = "icon.png";
    } cases[] = {
        {{.status = 200, .response = "new"}, true},
        {{.status = 304, .response = "new"}, true},
        {{.status = 200, .response = ""}, false},
        {{.status = 404, .response = "error page"}, false},
        {{.isError = true, .status = 200, .response = "cut off"}, false},
        {{.status = 200, .response = "refused"}, false},
        {{.status = 200, .response = "new"}, false, "../icon.png"},
    };
    const auto accept = [](const HttpReply& reply) { return reply.response != "refused"; };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // A stored case leaves "new" behind, so each one starts again from "old".
        ASSERT_TRUE(runtime.files.write("icon.png", "old"));
        // Starts empty, so a listener that is not called differs from one that is told false.
        std::optional<bool> told;
        runtime.network.download(runtime, {"url", each.filename, accept},
                                 [&](const HttpReply&, bool stored) { told = stored; });
        runtime.http.answer("url", each.reply);
        runtime.wait(2 * TestRuntime::frame_time);
        EXPECT_EQ(told, each.stored);
        EXPECT_EQ(runtime.files.read("icon.png"), each.stored ? "new" : "old");
    }
}

}  // namespace
}  // namespace fornelo
