/*
 * Checks who may pick the ball up, when a keeper holds a kick, that hard shots count as goals and
 * that misses stay on the pitch. The tests kick off, clear the pitch and then place ball and
 * players by hand, so that only the pair under test matters. Hard shots run at several frame rates
 * because the way covered in one frame depends on the rate.
 */
#include "match/pitch/field.h"
#include "match/scenery/pitch_geometry.h"
#include "support/match_test.h"

namespace pelmora::test {
namespace {

using BallTest = MatchTest;

TEST_F(BallTest, PickUpHasItsReachItsHeightAndItsOrder) {
    KickOff();
    ClearThePitch();
    SoccerPlayer &own = Player(0, 2), &other = Player(1, 1);
    own.m_CanGetBall = other.m_CanGetBall = true;
    own.Position() = {0, 0, 0};
    other.Position() = {60, 0, 0};

    const auto takerAt = [](Vec3 ball) {
        TheBall().Position() = ball;
        TheBall().Height() = ball.z;
        TheBall().CheckGetBall();
        return TheBall().m_Player.Get();
    };
    EXPECT_EQ(takerAt({-50, 0, 0}), nullptr);
    EXPECT_EQ(takerAt({0, 30, 0}), nullptr);
    EXPECT_EQ(takerAt({0, 0, 80}), nullptr);
    // The first three balls lie exactly on a limit (50 along, 30 across, 80 high) and are refused;
    // this one is just inside all three. The other player is only 11 away along x and own is 49,
    // yet own gets it: order decides, not distance.
    EXPECT_EQ(takerAt({49, 29, 79}), &own);
    EXPECT_EQ(own.m_ControlType, ControlType::Touch);
}

TEST_F(BallTest, AFastKickBeatsTheKeeperTwoTimesInThreeAndASlowOneNever) {
    KickOff();
    ClearThePitch();
    SoccerPlayer& keeper = Player(1, 0);
    const auto savesOf = [&](float speed) {
        int saves = 0;
        for (int i = 0; i < 300; ++i) {
            // Both permissions are renewed in each round, so the outcome of one kick cannot decide
            // the next.
            TheBall().m_CanGetByGoalKeeper = true;
            TheBall().Shoot({speed, 0, 0}, 0);
            TheBall().Position() = keeper.Position();
            keeper.m_CanGetBall = true;
            TheBall().CheckGetBall();
            saves += keeper.m_OwnBall ? 1 : 0;
        }
        return saves;
    };
    // One save in three makes 100 of 300. The spread of such a count is about 8, so 25 leaves room
    // for roughly three times that.
    EXPECT_NEAR(savesOf(501), 100, 25);
    EXPECT_EQ(savesOf(499), 300);
}

class BallAtFrameRate : public MatchTest, public testing::WithParamInterface<int> {
protected:
    BallAtFrameRate() { m_FrameRate = GetParam(); }
};

TEST_P(BallAtFrameRate, TheHardestShotOnTargetIsAlwaysSeen) {
    KickOff(GameModes::MultiplayerAI);
    // At 30 frames a second this is about 53 units a frame, at 120 about 13.
    constexpr float kHardest = 1600;
    const std::pair<Vec2, Vec2> shots[] = {{{200, 0}, {650, 0}},     {{437, 60}, {650, 70}},
                                           {{470, -200}, {650, 40}}, {{-460, 190}, {-650, 0}},
                                           {{-313, 0}, {-650, -70}}, {{-480, -90}, {-650, 60}}};
    int goals = 0;
    for (const auto& [from, to] : shots) {
        ClearThePitch();
        TheBall().Position() = Vec3(from, 0);
        TheBall().Shoot(Vec3(Direction(to - from) * kHardest, 0), 0);
        RunSeconds(0.6f);
        // The shots go to both ends, so the two scores are added; each shot must raise the sum by
        // exactly one.
        EXPECT_EQ(Score().first + Score().second, ++goals) << "from " << from.x;
        EXPECT_GT(std::abs(TheBall().Position().x), 630) << "it stays in the net";
        RunSeconds(3.7f);
    }
}

TEST_P(BallAtFrameRate, AWideShotStaysOnThePitchAndComesToRest) {
    KickOff(GameModes::MultiplayerAI);
    for (const Vec2 target : {Vec2(615, 170), Vec2(710, -300), Vec2(-597, 265)}) {
        ClearThePitch();
        TheBall().Position() = Vec3(0, target.y / 2, 0);
        TheBall().Shoot(Vec3(Direction(target - Vec2(TheBall().Position())) * 1600.f, 0), 0);
        for (int frame = 0; frame < 5 * m_FrameRate; ++frame) {
            RunFrame();
            // InsideBorder gives a point back unchanged only if it needs no correction, so
            // equality means the ball is inside.
            ASSERT_EQ(Field::InsideBorder(TheBall().Position()), Vec2(TheBall().Position()));
        }
        EXPECT_EQ(TheBall().m_Body->Velocity(), Vec2(0));
    }
    EXPECT_EQ(Score(), std::pair(0, 0));
}

INSTANTIATE_TEST_SUITE_P(, BallAtFrameRate, testing::Values(30, 60, 120), testing::PrintToStringParamName());

TEST_F(BallTest, ABallInAnyCornerCanBeFetched) {
    KickOff(GameModes::MultiplayerAI);
    for (const Vec2 corner : Shared<PitchGeometry>().corners) {
        ClearThePitch();
        // Subtracting the sign moves inwards from whichever corner it is: 18 along x and 14 along
        // y.
        TheBall().Position() = Vec3(corner - glm::sign(corner) * Vec2(18, 14), 0);
        SoccerPlayer& player = Match().OwnTeam().ControlledPlayer();
        player.m_CanGetBall = true;
        player.Position() = Vec3(corner - glm::sign(corner) * Vec2(200, 60), 0);
        Thumbs thumbs;
        for (int frame = 0; frame < 120 && !player.m_OwnBall; ++frame) {
            thumbs.Steer(TheBall().Position() - player.Position());
            RunFrame();
        }
        EXPECT_TRUE(player.m_OwnBall) << corner.x << ", " << corner.y;
    }
}

}  // namespace
}  // namespace pelmora::test
