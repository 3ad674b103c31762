/*
 * Runs CurlHttp against a StandInServer over https and plain http, and checks both what each
 * HttpReply holds and which requests reached the server. The fixture gives each test a fresh
 * server, whose /ok route succeeds, and a client that has been given that server's CA file. Single
 * requests go through fetch; tests with overlapping or abandoned requests call start, settle, poll
 * and cancel themselves and match results by id. When isError is set, the response carries the
 * text of the error, which is what the HasSubstr checks read.
 */
#include "host/curl_http.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "host/curl_transfer.h"
#include "support/server/stand_in_server.h"

namespace fornelo {
namespace {

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;
using enum ServerReply::Delivery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes the first finished reply, so the client must have no earlier result still waiting for a
// poll. If nothing has ended after settling, at(0) throws and the test fails instead of reading
// past the end.
HttpReply fetch(CurlHttp& http, const std::string& url) {
    http.start(url);
    http.settle(60s);
    return http.poll().at(0).reply;
}

struct CurlHttpTest : testing::Test {
    CurlHttpTest() { server.route("/ok", {.body = "fine", .content_type = "text/plain"}); }

    // Must stay above http: members are made in this order, and http needs the server's ca_file.
    // They are destroyed the other way round, so the client goes first.
    StandInServer server;
    CurlHttp http{server.ca_file()};
};

TEST_F(CurlHttpTest, SendsTheTargetAsWrittenButForBytesThatWouldBreakTheRequest) {
    server.route("/echo/*", [](const ServerRequest& request) {
        return ServerReply{.status = 500, .body = request.param("id").value_or("none")};
    });
    // Only the space, CR and LF come out changed, as %20, %0D and %0A. The plus, the slash, the
    // equals signs and the mixed case of %2f%2F arrive as they were written.
    const HttpReply reply = fetch(http, server.url("/echo/a?aid=1&id=a+b/c==&x=%2f%2F y\r\nz"));
    EXPECT_THAT(server.requests(), ElementsAre("/echo/a?aid=1&id=a+b/c==&x=%2f%2F%20y%0D%0Az"));
    // A status of 500 is still a complete answer, so it does not count as an error of the network.
    EXPECT_FALSE(reply.isError);
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.response, "a+b/c==");
}

TEST_F(CurlHttpTest, ARedirectLeavesOnlyTheLastReply) {
    // This reply has a body and a Location header of its own, and neither may show up in the final
    // reply.
    server.route("/moved", {.status = 301, .body = "gone", .headers = {{"Location", "/ok"}}});
    const HttpReply reply = fetch(http, server.url("/moved"));
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.response, "fine");
    EXPECT_EQ(reply.header("content-type"), "text/plain");
    EXPECT_EQ(reply.header("location"), "");
}

TEST_F(CurlHttpTest, ARedirectMayRaiseHttpToHttpsButNeverLowerIt) {
    server.route("/down", ServerReply::redirect(server.plain_url("/ok")));
    // Asked for over plain http, /up leads to https, and /down-later then tries to go back. The
    // check therefore has to look at each hop, not at the scheme that the request began with.
    server.route("/up", ServerReply::redirect(server.url("/down-later")));
    server.route("/down-later", ServerReply::redirect(server.plain_url("/ok")));

    EXPECT_THAT(fetch(http, server.url("/down")).response, HasSubstr("https to http refused"));
    EXPECT_THAT(fetch(http, server.plain_url("/up")).response, HasSubstr("https to http refused"));
    // No /ok here: the refusal comes before the plain address is asked for anything.
    EXPECT_THAT(server.requests(), ElementsAre("/down", "/up", "/down-later"));

    // Routing /up again replaces its earlier answer, so the same first hop now ends on https.
    server.route("/up", ServerReply::redirect(server.url("/ok")));
    const HttpReply raised = fetch(http, server.plain_url("/up"));
    EXPECT_TRUE(raised.ok());
    EXPECT_EQ(raised.response, "fine");
}

TEST_F(CurlHttpTest, MisbehaviourIsANetworkError) {
    // Each case is served at /bad in turn, with a fragment of the error expected for it. The
    // second body is one byte over the limit, and the third case redirects to itself until the
    // client gives up.
    const std::pair<ServerReply, std::string> cases[] = {
        {{.body = "half of this", .delivery = cut_off}, "partial"},
        {{.body = std::string(CurlTransfer::max_reply_size + 1, 'x')}, "too large"},
        {ServerReply::redirect("/bad"), "redirects"},
        {ServerReply::redirect("file://localhost/etc/passwd"), "URL"},
        {ServerReply::redirect("ftp://" + server.host()), "protocol"},
    };
    for (const auto& [misbehaviour, reason] : cases) {
        server.route("/bad", misbehaviour);
        const HttpReply reply = fetch(http, server.url("/bad"));
        EXPECT_TRUE(reply.isError) << reason;
        // The cut keeps a failure message short even if the response were the oversized body.
        EXPECT_THAT(reply.response.substr(0, 100), HasSubstr(reason));
    }
}

TEST_F(CurlHttpTest, RefusesAnUnknownAuthorityAndAWrongName) {
    // Made without the server's CA file, so it knows no issuer for the certificate.
    CurlHttp distrustful;
    EXPECT_THAT(fetch(distrustful, server.url("/ok")).response, HasSubstr("certificate"));
    // Keeps the colon, so that it can be put straight behind another host name to reach the same
    // server.
    const std::string port = server.host().substr(server.host().find(':'));
    EXPECT_THAT(fetch(http, "https://localhost" + port).response, HasSubstr("certificate"));
    // Both connections fail while the certificate is checked, before a request is sent.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(CurlHttpTest, NeitherLoopbackNorAnInvalidHostGoesToAProxy) {
    // A request sent through this proxy would fail at the connection to it, not with the lookup
    // error expected below. The empty no_proxy exempts no host, so the exceptions have to come
    // from CurlHttp.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    server.route("/away", ServerReply::redirect("https://ads.invalid/"));
    EXPECT_TRUE(fetch(http, server.url("/ok")).ok());
    // Capitals, a trailing dot and a port must not hide the invalid host. The second address
    // reaches one by a redirect from loopback, so the decision is needed for the redirect's target
    // too.
    for (const std::string& url : {std::string("https://A.Invalid.:8/x"), server.url("/away")}) {
        EXPECT_THAT(fetch(http, url).response, HasSubstr("resolve host")) << url;
    }
    unsetenv("https_proxy");
}

TEST_F(CurlHttpTest, AStalledRequestHoldsUpNoOtherAndCanBeCancelled) {
    server.route("/stall", {.body = "half of this", .delivery = never_finished});
    const auto stalled = http.start(server.url("/stall"));
    http.settle(50ms);

    const auto first = http.start(server.url("/ok"));
    const auto second = http.start("not an address");
    http.settle(60s);
    const auto finished = http.poll();
    // The stalled request is absent, while the malformed address is reported like any other
    // request that ended.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].id, first);
    EXPECT_EQ(finished[1].id, second);

    http.cancel(stalled);
    // Whether or not this request has failed by the time it is cancelled, poll must not report it.
    http.cancel(http.start("https://fails-at-once.invalid/"));
    EXPECT_TRUE(http.poll().empty());
}

/// Polls as the frames of a running game do, until a request ends, for at most ten seconds.
std::vector<Http::Finished> run_until_one_ends(CurlHttp& http) {
    constexpr auto frame = 10ms;
    for (int frames = 0; frames < 1000; ++frames) {
        if (auto finished = http.poll(); !finished.empty()) {
            return finished;
        }
        std::this_thread::sleep_for(frame);
    }
    return {};
}

TEST_F(CurlHttpTest, ATimeLimitCountsOnlyTheTimeThatTheGameRuns) {
    constexpr auto limit = 1000ms;
    server.route("/slow", [](const ServerRequest&) {
        // Far below the limit of 1000 ms, but the answer arrives while nobody polls.
        std::this_thread::sleep_for(100ms);
        return ServerReply{.body = "late"};
    });
    server.route("/stall", {.body = "half of this", .delivery = never_finished});
    CurlHttp impatient{server.ca_file(), limit};

    impatient.start(server.url("/slow"));
    impatient.poll();
    // Suspended: no frames, so no polls.
    std::this_thread::sleep_for(limit + CurlHttp::longest_pause);
    // The pause alone was longer than the limit, so a limit on plain elapsed time would have ended
    // this request.
    const auto finished = run_until_one_ends(impatient);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].reply.isError) << finished[0].reply.response;
    EXPECT_EQ(finished[0].reply.response, "late");

    // With steady polling the limit does apply, and the ten seconds of frames leave ample room for
    // it to pass.
    impatient.start(server.url("/stall"));
    const auto stalled = run_until_one_ends(impatient);
    ASSERT_EQ(stalled.size(), 1u);
    EXPECT_THAT(stalled[0].reply.response, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace fornelo
