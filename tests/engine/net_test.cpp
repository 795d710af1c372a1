/*
 * Exercises HTTP requests and WebSocket clients against local services whose server and database
 * can be paused. A paused server stands for one that never replies, which brings out time limits,
 * cancelling and closing. The HTTP tests tell an error status from a missing reply, and the socket
 * tests expect each attempt to end in a single Close, after an Error unless the client itself
 * closed.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/net/web.h"
#include "support/engine_test.h"
#include "support/local_services.h"
#include "support/test_client.h"

namespace engine {
namespace {

using namespace pelmora::test;
using Kind = WebSocketEvent::Kind;
using testing::ElementsAre;

// Far longer than a test may take, so a wait with this limit can only end in time through a stop,
// a close or a destructor.
constexpr int kHour = 3'600'000;

// Waits for the closed state before taking the events, so the list is complete and a second Close
// would show in it.
std::vector<Kind> EventsUntilClosed(WebSocketClient& socket) {
    EXPECT_TRUE(Eventually([&] { return socket.State() == WebSocketState::Closed; }));
    std::vector<Kind> kinds;
    for (const WebSocketEvent& event : socket.TakeEvents()) kinds.push_back(event.kind);
    return kinds;
}

TEST(HttpTest, TellsAnErrorStatusFromNoReply) {
    LocalServices services(R"({"version": "12345"})");
    const std::string url = services.WebRootUrl() + "CheckVersion_Pelmora.php";
    EXPECT_EQ(BlockingGet(url).body, "12345");
    const HttpReply missing = BlockingGet(url + "x");
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.IsConnectionError() || missing.Succeeded());

    // The body "12345" has five bytes, one more than allowed, and counts as no reply rather than
    // being cut short.
    EXPECT_TRUE(BlockingGet(url, {}, {.replyBytes = 4}).IsConnectionError());
    const HttpReply file = BlockingGet("file://" + services.SettingsFile());
    EXPECT_TRUE(file.IsConnectionError());
    EXPECT_EQ(file.body, "");

    services.Server().Pause();
    std::stop_source stop;
    // Runs on a thread of its own, so that the stop can be requested while the call is blocked on
    // the paused server.
    auto cancelled = std::async(std::launch::async, [&] { return BlockingGet(url, stop.get_token(), {kHour}); });
    EXPECT_TRUE(BlockingGet(url, {}, {.milliseconds = 100}).IsConnectionError());
    stop.request_stop();
    EXPECT_TRUE(cancelled.get().IsConnectionError());
}

class WebTest : public EngineTest {};

TEST_F(WebTest, SlowRequestHoldsUpNoOther) {
    LocalServices services(R"({"version": "7"})");
    // With the database paused the ranks page gets no answer, while the version page still does.
    services.Database().Pause();
    Task<HttpReply> slow = PostForm(services.WebRootUrl() + "GetPelmoraRanks.php");
    Task<HttpReply> quick = Get(services.WebRootUrl() + "CheckVersion_Pelmora.php");
    ASSERT_TRUE(Eventually([&] {
        RunFrames(1);
        return quick.IsOver();
    }));
    EXPECT_EQ(quick.Result().body, "7");
    EXPECT_FALSE(slow.IsOver());
}

TEST(WebSocketTest, EveryAttemptEndsInOneClose) {
    LocalServices services;
    const ReservedPort nobody;
    // A scheme that is not a WebSocket's, a path the server does not know, and a port that is
    // reserved but not listened on.
    for (const std::string& url : {std::string("http://127.0.0.1/"), services.GameServerUrl() + "x",
                                   "ws://127.0.0.1:" + std::to_string(nobody.Number())}) {
        WebSocketClient socket(url);
        socket.Connect();
        EXPECT_THAT(EventsUntilClosed(socket), ElementsAre(Kind::Error, Kind::Close)) << url;
    }

    TestClient polite(services.GameServerUrl());
    polite.Socket().Close();
    EXPECT_THAT(EventsUntilClosed(polite.Socket()), ElementsAre(Kind::Close));

    TestClient small(services.GameServerUrl(), {.messageBytes = 4});
    small.Send(CardFrame(1));
    EXPECT_THAT(EventsUntilClosed(small.Socket()), ElementsAre(Kind::Error, Kind::Close));

    TestClient watchful(services.GameServerUrl(), {.silenceMilliseconds = 600});
    services.Server().Pause();
    EXPECT_THAT(EventsUntilClosed(watchful.Socket()), ElementsAre(Kind::Error, Kind::Close));

    WebSocketClient hasty(services.GameServerUrl(), {.connectMilliseconds = 50});
    WebSocketClient closed(services.GameServerUrl(), {.connectMilliseconds = kHour});
    closed.Connect();
    // Destroyed while still connecting to the paused server: the destructor must not wait out the
    // hour.
    WebSocketClient(services.GameServerUrl(), {.connectMilliseconds = kHour}).Connect();
    hasty.Connect();
    EXPECT_THAT(EventsUntilClosed(hasty), ElementsAre(Kind::Error, Kind::Close));
    closed.Close();
    EXPECT_THAT(EventsUntilClosed(closed), ElementsAre(Kind::Close));
}

}  // namespace
}  // namespace engine
