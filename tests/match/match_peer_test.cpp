/*
 * Replaces the other phone with a recorder and checks what a match reports to it and what it takes
 * from it. Transcript appends every call it receives to plain vectors, and MatchPeerTest::Start
 * installs a fresh one as the current peer. The tests then move footballers, ball, powers and
 * clock and compare the recorded lists, so the order of the reports counts as much as their
 * content. The side given to Start decides which team is this phone's own; the other team stands
 * for the peer.
 */
#include "match/match_peer.h"

#include <gmock/gmock.h>

#include "match/powers/powers_control.h"
#include "support/match_test.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;

/// Writes down what the match would tell the other phone.
class Transcript final : public MatchPeer {
public:
    // Positions stay out of events, because their steady stream would otherwise break up the
    // ordered list that the tests compare.
    std::vector<std::string> events, positions;
    std::vector<Vec3> ball;

    void SendGiveBall(int team, int player) override { events.push_back(fmt::format("give {} {}", team, player)); }
    void SendShootBall(Vec3, int) override { events.emplace_back("kick"); }
    void SendBallPosition(Vec3 position) override { ball.push_back(position); }
    void SendPlayerPositions(std::string_view pos) override { positions.emplace_back(pos); }
    void SendPlayerAction(int team, int player, std::string_view action) override {
        events.push_back(fmt::format("{} {} {}", action, team, player));
    }
    void SendScoreMessage(int team) override { events.push_back(fmt::format("goal {}", team)); }
    void SendPower(int powerNum) override { events.push_back(fmt::format("power {}", powerNum)); }
    void SendGameMessage(std::string_view data) override { events.emplace_back(data); }
};

class MatchPeerTest : public MatchTest {
protected:
    // The side and mode are set before anything is recorded, and the recorder goes in last, so
    // reports from the set-up don't reach it. Each call makes a new recorder, so a test that loops
    // must use the reference from its latest call.
    Transcript& Start(int side, GameModes mode = GameModes::Multiplayer) {
        Gameplay().m_MyTeam = side;
        KickOff(mode);
        ClearThePitch();
        auto& transcript = SceneRoot().AddChild("peer").Add<Transcript>();
        MatchPeer::m_Current = transcript;
        return transcript;
    }
};

TEST_F(MatchPeerTest, OwnPlayIsReportedInOrderAndOnlyOnline) {
    for (const GameModes mode : {GameModes::Multiplayer, GameModes::MultiplayerAI}) {
        const Transcript& sent = Start(1, mode);
        Player(1, 2).HandleGetBall();
        RunFrame();
        Player(1, 2).Pass();
        RunSeconds(0.3f);
        PowersControl::m_Main->UsePower(power::kFreeze);
        PutBallInGoal(0);
        if (mode == GameModes::Multiplayer) {
            // The pass shows the order within one kick: the action first, then the ball given to
            // nobody as -1 -1, then the kick. A ball in goal 0 counts for team 1, hence "goal 1".
            EXPECT_THAT(sent.events, ElementsAre("give 1 2", "pass 1 2", "give -1 -1", "kick", "power 1", "goal 1"));
        } else {
            // Against the AI the same play must leave all three lists empty, the regular position
            // streams included.
            EXPECT_TRUE(sent.events.empty() && sent.positions.empty() && sent.ball.empty());
        }
    }
}

TEST_F(MatchPeerTest, PositionsGoOutEverySecondFrameWithHalvesRoundedToEven) {
    Transcript& sent = Start(0);
    RunSeconds(1);
    // One second is 60 frames: the ball goes out on each of them, the players on every second one.
    EXPECT_EQ(sent.positions.size(), 30);
    EXPECT_EQ(sent.ball.size(), 60);

    Player(0, 0).Position() = {-570, 0.4f, 0};
    Player(0, 1).Position() = {2.5f, 3.5f, 0};
    Player(0, 2).Position() = {-2.5f, -100, 0};
    Player(0, 2).m_Direction = -1;
    Match().OwnTeam().SendPositions();
    // Each footballer adds x, y and direction, each followed by an "x". The halves go to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 0.4 simply drops to 0.
    EXPECT_EQ(sent.positions.back(), "-570x0x1x2x4x1x-2x-100x-1x");
}

TEST_F(MatchPeerTest, ThePeersSideAndBallOnlyFollowItsReports) {
    const Transcript& sent = Start(1);
    // This phone plays side 1, so team 0 moves towards reported targets. The third number of each
    // is a direction, not a height.
    Match().m_Teams[0]->UpdatePlayersPos({Vec3(-570, 0, 1), Vec3(100, 50, -1), Vec3(-200, 0, 1)});
    TheBall().GiveToPlayer(0, 1);
    Player(0, 1).HandleAction("shoot");
    RunSeconds(1.1f);
    EXPECT_LT(Player(0, 1).DistanceTo({100, 50, 0}), 1);
    EXPECT_TRUE(Player(0, 1).m_OwnBall) << "a replay does not kick";

    TheBall().GiveToPlayer(kNobody, kNobody);
    TheBall().Shoot({1000, 0, 0}, 0);
    // The footballer is allowed to take the ball and the ball comes right up to him, so an empty
    // m_Player shows that nearness alone doesn't give him possession here.
    Player(1, 1).m_CanGetBall = true;
    TheBall().m_ClientTargetPosition = Vec3(Vec2(Player(1, 1).Position()), 0);
    RunSeconds(0.3f);
    EXPECT_LT(Player(1, 1).DistanceTo(TheBall().Position()), 1);
    EXPECT_FALSE(TheBall().m_Player);

    PutBallInGoal(1);
    EXPECT_EQ(Score(), std::pair(0, 0)) << "its goals are for it to report";
    EXPECT_TRUE(sent.events.empty() && sent.ball.empty());
}

TEST_F(MatchPeerTest, TheLeaderOrOnADrawSideZeroDecidesTheResult) {
    struct Case {
        int side, score0, score1;
        std::string message;
    };
    // The digit after "eg%" is the winning team, or 2 for a draw. The side that is ahead sends it,
    // and on 1:1 side 0 does; the other side sends nothing and its game stays open.
    for (const auto& [side, score0, score1, message] :
         {Case{0, 2, 1, "eg%0"}, {1, 0, 1, "eg%1"}, {0, 1, 1, "eg%2"}, {1, 1, 1, ""}, {0, 0, 1, ""}}) {
        const Transcript& sent = Start(side);
        Match().EndPeriodWith(score0, score1);
        RunSeconds(0.2f);
        EXPECT_EQ(sent.events, message.empty() ? std::vector<std::string>() : std::vector{message});
        EXPECT_EQ(Gameplay().m_GameEnded, !message.empty());
    }
}

TEST_F(MatchPeerTest, OnePhoneReportsAClanFightsPointsOnce) {
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        int fightSide, own, other;
        bool peerLeft;
        Points points;
        bool forfeited = false;
    };
    // Points are listed with the fight's team 0 first: 3 to 1 for a win, 2 to 2 for a draw. Team 0
    // reports, unless the peer left; then whoever stayed reports itself as winner, so {1, 0, 1,
    // true} gives {1, 3} despite a 0:1 score. A forfeited game reports nothing.
    const Case cases[] = {{0, 2, 1, false, {{3, 1}}}, {0, 0, 1, false, {{1, 3}}}, {0, 1, 1, false, {{2, 2}}},
                          {1, 2, 1, false, {}},       {0, 0, 1, true, {{3, 1}}},  {1, 0, 1, true, {{1, 3}}},
                          {0, 2, 1, false, {}, true}};
    auto& clan = Shared<RozedePlayerData>();
    clan.m_OpponentMemberIds[3] = Shared<OpponentData>().m_PlayerID = "77";
    Gameplay().m_IsClanMatch = true;
    for (const Case& test : cases) {
        Transcript& listener = Start(1);
        Points reported;
        Match().m_OnClanMatchScore.Subscribe(
            {listener, [&](int first, int second) { reported.emplace_back(first, second); }});
        clan.m_FightTeamNum = test.fightSide;
        Gameplay().m_LostConnection = test.peerLeft;
        Gameplay().m_GameEnded = test.forfeited;
        // This phone is side 1 in every case, so its own score goes second.
        Match().EndPeriodWith(test.other, test.own);
        Match().HandleGameEnd();
        // The repeated call must not add a second pair of points.
        Match().HandleGameEnd();
        EXPECT_EQ(reported, test.points);
        EXPECT_TRUE(!test.peerLeft || Gameplay().m_GameEndResult == 1);
    }
    // The opponent's ID was stored as member 3, so that entry alone is marked as played with.
    EXPECT_THAT(clan.m_PlayedWithMember, ElementsAre(false, false, false, true, false));
}

}  // namespace
}  // namespace pelmora::test
