#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/local_services.h"
#include "support/test_client.h"

namespace pelmora::server {
namespace {

using namespace test;

/// A phone that does nothing by itself: it neither reads nor answers pings.
class FrozenPhone : public RawSocket {
public:
    FrozenPhone(int port, int playerId) : RawSocket(port) {
        Write(
            "GET /game HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        ReadUntil("\r\n\r\n");
        // One whole text frame with a 16-bit length and a mask of zeros.
        const std::string card = CardFrame(playerId);
        Write(std::string{'\x81', '\xfe', char(card.size() >> 8), char(card.size()), 0, 0, 0, 0} + card);
        ReadUntil("n*vn");
        Write(std::string{'\x81', '\x84', 0, 0, 0, 0} + "n*fm");
    }
};

/// Keeps its socket to the server full of frames that the server ignores, for as long as it lives.
class Flood {
public:
    explicit Flood(int port) : m_Socket(port) {
        m_Socket.Write(
            "GET /game HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        m_Socket.ReadUntil("\r\n\r\n");
        std::string frames;
        for (int i = 0; i < 4096; ++i) frames += std::string{'\x81', '\x81', 0, 0, 0, 0, 'x'};
        m_Writer = std::jthread([this, frames](const std::stop_token& stop) {
            while (!stop.stop_requested()) m_Socket.Write(frames);
        });
    }

private:
    RawSocket m_Socket;
    std::jthread m_Writer;
};

class RelayTest : public testing::Test {
protected:
    using Phone = std::unique_ptr<TestClient>;

    /// On a few threads, which take the connections in turn: the two players of a match are served on different ones.
    explicit RelayTest(int silenceMilliseconds = 3'600'000, std::string_view limits = R"("connections": 10000)")
        : m_Services(fmt::format(R"({{"version": "9.9", "silenceMilliseconds": {}, "threads": 3, {}}})",
                                 silenceMilliseconds, limits)) {}
    void TearDown() override { m_Services.Server().Stop(); }

    Phone Connect(int playerId) {
        auto phone = std::make_unique<TestClient>(m_Services.GameServerUrl());
        phone->Send(CardFrame(playerId));
        EXPECT_EQ(phone->Next(), "n*vn%9.9");
        return phone;
    }

    static void ExpectMatch(TestClient& phone, int opponentId) {
        EXPECT_EQ(phone.Next(), "n*fom" + CardFrame(opponentId).substr(5));
        EXPECT_THAT(phone.Next(), testing::StartsWith("n*sm%"));
    }

    std::pair<Phone, Phone> Match(int oneId, int twoId) {
        Phone one = Connect(oneId), two = Connect(twoId);
        one->Send("n*fm");
        two->Send("n*fm");
        ExpectMatch(*one, twoId);
        ExpectMatch(*two, oneId);
        return {std::move(one), std::move(two)};
    }

    LocalServices m_Services;
};

TEST_F(RelayTest, FramesReachOnlyTheOpponentInOrderWhileTheDatabaseHangs) {
    m_Services.Database().Pause();
    std::deque<RawSocket> waitingScripts;
    for (int i = 0; i < 8; ++i) {
        waitingScripts.emplace_back(m_Services.Server().Port()).Write("POST /GetCupRanks.php HTTP/1.1\r\n\r\n");
    }
    auto [a, b] = Match(1, 2);
    auto [c, d] = Match(3, 4);

    for (const char* malformed : {"", "g", "g*", "*", "g*%1", "gg*sc%1", "x*sc%1", "n*", "p*gpd%{", R"({"t":"x"})"}) {
        a->Send(malformed);
    }
    const std::uint8_t binary[] = {'g', '*', 's', 'c'};
    a->Socket().SendBinary(binary);
    // Both phones share this process's one network thread, which may be busy sending while the server has frames for
    // the other: a burst within what the server holds for a reader cannot get that reader dropped as too slow.
    constexpr int kBurst = 12'000;
    for (int i = 0; i < kBurst; ++i) a->Send(fmt::format("g*bpo%{}x*x%", i));
    a.reset();
    for (int i = 0; i < kBurst; ++i) ASSERT_EQ(b->Next(), fmt::format("g*bpo%{}x*x%", i));
    EXPECT_EQ(b->Next(), "n*od");

    c->Send("g*sc%0");
    d->Send("g*sc%1");
    EXPECT_EQ(d->Next(), "g*sc%0");
    EXPECT_EQ(c->Next(), "g*sc%1");
}

TEST_F(RelayTest, OversizedFrameClosesItsSender) {
    auto [a, b] = Match(1, 2);
    a->Send("g*ppo%" + std::string(20'000, '1'));
    EXPECT_EQ(a->Next(), TestClient::kClosed);
    EXPECT_EQ(b->Next(), "n*od");
}

TEST_F(RelayTest, ClientThatStopsReadingIsDroppedAndStallsNobody) {
    auto [c, d] = Match(3, 4);
    const Phone talker = Connect(1);
    const FrozenPhone frozen(m_Services.Server().Port(), 2);
    talker->Send("n*fm");
    ExpectMatch(*talker, 2);
    // In bursts far smaller than what a reader may leave unread, so that what piles up is only seen summed over time.
    for (int burst = 0; burst < 100; ++burst) {
        for (int i = 0; i < 10; ++i) talker->Send("g*ppo%" + std::string(4000, '1'));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    c->Send("g*sc%0");
    EXPECT_EQ(d->Next(), "g*sc%0");
    EXPECT_EQ(talker->Next(), "n*od");
}

TEST_F(RelayTest, FloodOfInvitationsWithAHugeNameReachesTheInvitedAsAFew) {
    const Phone invited = Connect(2);
    TestClient flooder(m_Services.GameServerUrl());
    const std::string card = CardFrame(1);
    const std::size_t name = card.find("علی");
    flooder.Send(card.substr(0, name) + std::string(7600, 'x') + card.substr(name));
    flooder.Send(card);
    EXPECT_EQ(flooder.Next(), "n*vn%9.9") << "only the second card is answered";
    for (int i = 0; i < 80; ++i) flooder.Send("n*fi%2");
    flooder.Send("n*fai");
    EXPECT_EQ(flooder.Next(), "n*fnf");

    invited->Send("n*fi%99999");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(invited->Next(), "n*fi%علی*100%1");
    EXPECT_EQ(invited->Next(), "n*fnf") << "a few invitations, and the invited player is still here";
}

TEST_F(RelayTest, SearcherWhoseRequestIsASecondOldIsPairedWithNobody) {
    const Phone gaveUp = Connect(1);
    gaveUp->Send("n*fm");
    gaveUp->Send("n*fai");
    EXPECT_EQ(gaveUp->Next(), "n*fnf");
    // The game gives up a second after its last request.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    auto [two, three] = Match(2, 3);
    gaveUp->Send("n*fai");
    EXPECT_EQ(gaveUp->Next(), "n*fnf");
}

TEST_F(RelayTest, MonitorCountsTheGameClients) {
    const Phone one = Connect(1), two = Connect(2);
    TestClient monitor(m_Services.MonitorUrl());
    for (const char* text : {"[", R"({"t":"SetAsLogClient","d":"LogClient"})", R"({"t":"ClientsCount","d":"0"})"}) {
        monitor.Send(text);
    }
    EXPECT_EQ(monitor.Next(), R"({"t":"ClientsCount","d":"2"})");
}

class ImpatientRelayTest : public RelayTest {
protected:
    ImpatientRelayTest() : RelayTest(3000) {}
};

TEST_F(ImpatientRelayTest, SilenceEndsOnlyThoseWhoAnswerNoPing) {
    const Phone quiet = Connect(1);
    RawSocket mute(m_Services.Server().Port());
    const FrozenPhone frozen(m_Services.Server().Port(), 2);
    quiet->Send("n*fm");
    ExpectMatch(*quiet, 2);
    EXPECT_EQ(quiet->Next(), "n*od");
    EXPECT_EQ(mute.ReadUntil(), "");
    quiet->Send("n*fi%2");
    EXPECT_EQ(quiet->Next(), "n*fnf");
}

TEST_F(RelayTest, MatchesOnSeveralThreadsRelayBothWaysInOrderAndTheLeavingLast) {
    std::vector<std::pair<Phone, Phone>> matches;
    for (int i = 0; i < 4; ++i) matches.push_back(Match(2 * i + 1, 2 * i + 2));
    // All is sent before anything is read, so that each reader's frames pile up on the server's threads at once.
    constexpr int kFrames = 2000;
    for (int i = 0; i < kFrames; ++i) {
        for (auto& [one, two] : matches) {
            one->Send(fmt::format("g*bpo%{}", i));
            two->Send(fmt::format("g*ppo%{}", i));
        }
    }
    for (auto& [one, two] : matches) {
        for (int i = 0; i < kFrames; ++i) ASSERT_EQ(one->Next(), fmt::format("g*ppo%{}", i));
        one.reset();
        for (int i = 0; i < kFrames; ++i) ASSERT_EQ(two->Next(), fmt::format("g*bpo%{}", i));
        EXPECT_EQ(two->Next(), "n*od");
    }
}

TEST_F(RelayTest, AClientThatKeepsItsSocketFullHoldsUpNothingSentToOthersOnItsThread) {
    // One on each of the server's three threads.
    std::vector<std::unique_ptr<Flood>> floods;
    for (int i = 0; i < 3; ++i) floods.push_back(std::make_unique<Flood>(m_Services.Server().Port()));
    auto [one, two] = Match(1, 2);
    for (int i = 0; i < 20; ++i) {
        one->Send(fmt::format("g*bpo%{}", i));
        ASSERT_EQ(two->Next(), fmt::format("g*bpo%{}", i));
    }
}

class CrowdedRelayTest : public RelayTest {
protected:
    CrowdedRelayTest() : RelayTest(3'600'000, R"("connectionsPerAddress": 3, "connections": 4)") {}
};

TEST_F(CrowdedRelayTest, ConnectionsPastTheLimitsAreRefusedAtOnceWhileThePlayersPlayOn) {
    auto [one, two] = Match(1, 2);
    const int port = m_Services.Server().Port();
    const RawSocket third(port);
    const RawSocket fromElsewhere(port, 2);
    // The first address is full, and then the server.
    for (const std::uint8_t host : {1, 3}) {
        RawSocket refused(port, host);
        EXPECT_THAT(refused.ReadUntil(), testing::StartsWith("HTTP/1.1 503")) << "from 127.0.0." << int(host);
    }
    EXPECT_THROW(TestClient(m_Services.GameServerUrl()), std::runtime_error);

    one->Send("g*sc%1");
    EXPECT_EQ(two->Next(), "g*sc%1");
    one.reset();
    EXPECT_EQ(two->Next(), "n*od");
    const Phone again = Connect(3);
}

}  // namespace
}  // namespace pelmora::server
