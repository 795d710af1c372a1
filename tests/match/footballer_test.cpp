/*
 * Checks what a footballer does under the thumbs, the keys, the computer or a direct call:
 * running, kicking, passing, sliding, saving and being frozen. Start kicks off, clears the pitch
 * and leaves the player's footballer at a given place; input is then reported, frames are run, and
 * positions, speeds and flags are compared. Computer-controlled players take part where a test
 * sets m_DisableAI to false. The rules about speed and timing run at several frame rates, as they
 * must not depend on the length of a frame.
 */
#include "match/ai/ai_control.h"
#include "match/pitch/field.h"
#include "support/match_test.h"

namespace pelmora::test {
namespace {

using Button = Thumbs::Button;

class FootballerTest : public MatchTest {
protected:
    /// The footballer under the touch controls, alone at that place.
    SoccerPlayer& Start(Vec2 place, bool withBall) {
        KickOff();
        ClearThePitch();
        SoccerPlayer& player = Player(0, 1);
        player.Position() = Vec3(place, 0);
        // The ball is handed over only after the move, so possession begins at the new place.
        if (withBall) player.HandleGetBall();
        RunFrame();
        return player;
    }

    /// Runs until the ball is kicked and returns its velocity, or zero if it never is.
    Vec2 AwaitKick(float seconds = 3) {
        // Losing its holder is what counts as the kick. With 60 frames a second and 3 seconds this
        // gives up after 180 frames; a ball that is already free returns at once.
        for (int frame = 0; frame < seconds * m_FrameRate && TheBall().m_Player; ++frame) RunFrame();
        return TheBall().m_Body->Velocity();
    }

    void Steer(Vec2 direction) {
        // The direction stays held after the helper returns; a test that wants the footballer to
        // stand must centre the stick itself.
        for (int frame = 0; frame < 2; ++frame) {
            m_Thumbs.Steer(direction);
            RunFrame();
        }
    }

    void Tap(Button button) {
        m_Thumbs.Press(button);
        // The press gets a frame of its own, otherwise it would be taken back before the match has
        // seen it.
        RunFrame();
        m_Thumbs.Press(Button::None);
        RunFrame();
    }

    Thumbs m_Thumbs;
};

class FootballerAtFrameRate : public FootballerTest, public testing::WithParamInterface<int> {
protected:
    FootballerAtFrameRate() { m_FrameRate = GetParam(); }
};

TEST_P(FootballerAtFrameRate, RunsAndSprintsAtHisOwnSpeed) {
    SoccerPlayer& player = Start({-450, 0}, false);
    const auto speedOver = [&](float seconds) {
        // Leaves the change of pace out of the measurement.
        RunSeconds(0.2f);
        const float from = player.Position().x;
        RunSeconds(seconds);
        return (player.Position().x - from) / seconds;
    };
    Steer({1, 0});
    // With a power of 0.5 this is 250 units a second, and the sprint below 475.
    EXPECT_NEAR(speedOver(0.5f), player.m_Powers[1] * 100 + 200, 2);
    m_Thumbs.Sprint(true);
    EXPECT_NEAR(speedOver(0.8f), player.m_Powers[1] * 150 + 400, 2);
    // Sprint is still pressed. It held for the 1 second up to the end of the last measurement, and
    // after another 0.2 seconds it must be used up.
    EXPECT_NEAR(speedOver(0.5f), player.m_Powers[1] * 100 + 200, 2) << "out of breath";
}

TEST_P(FootballerAtFrameRate, TheComputerShootsInRangeAndPassesOutsideIt) {
    Start({0, 250}, false);
    SoccerPlayer& striker = Player(1, 1);
    striker.m_AIControl->m_DisableAI = false;
    striker.Position() = {-300, 0, 0};
    striker.HandleGetBall();
    RunSeconds(0.9f);
    EXPECT_TRUE(striker.m_OwnBall);
    // He still has the ball after 0.9 seconds and must kick within the next 0.3. The speed tells a
    // shot from a pass: a power of 0.5 gives 1000 for this shot and 700 for the pass below.
    EXPECT_NEAR(glm::length(AwaitKick(0.3f)), striker.m_Powers[0] * 400 + 800, 1);

    RunSeconds(5);
    ClearThePitch();
    // Has to be set again, since clearing the pitch switches the computer players off.
    striker.m_AIControl->m_DisableAI = false;
    striker.Position() = {400, 0, 0};
    striker.HandleGetBall();
    RunSeconds(2);
    EXPECT_TRUE(striker.m_OwnBall);
    EXPECT_NEAR(glm::length(AwaitKick(0.4f)), striker.m_Powers[0] * 200 + 600, 1);
    EXPECT_EQ(Player(1, 2).m_AIControl->m_Job, AIJobs::WaitForBall);
}

TEST_P(FootballerAtFrameRate, TheKeepersPassStaysLowEnoughToBeTaken) {
    SoccerPlayer& receiver = Start({-250, 100}, false);
    receiver.m_CanGetBall = true;
    Player(0, 0).HandleGetBall();
    Tap(Button::Pass);
    const auto isTaken = [&] {
        // Checked at every look on the way, not just at the end: from a height of 80 the ball can
        // no longer be picked up.
        EXPECT_LT(TheBall().Height(), 80);
        return receiver.m_OwnBall;
    };
    EXPECT_TRUE(m_Driver->WaitFor(isTaken, 1.5f));
}

INSTANTIATE_TEST_SUITE_P(, FootballerAtFrameRate, testing::Values(30, 60, 120), testing::PrintToStringParamName());

TEST_F(FootballerTest, AHeldShotFiresByItselfAndIsSteeredAtTheGoal) {
    SoccerPlayer& player = Start({0, -200}, true);
    Steer({1, 1});
    // The button is never let go, so the shot has to come from the hold running out.
    m_Thumbs.Press(Button::Action);
    const Vec2 velocity = AwaitKick(1.25f), ball = TheBall().Position();
    EXPECT_NEAR(glm::length(velocity), player.m_Powers[0] * 300 + 1200, 1);
    // Extends the ball's path to the goal line at x = 650. The stick points up at 45 degrees,
    // which from (0, -200) would lead to y = 450; the shot is drawn in to y = 70 instead.
    EXPECT_NEAR(ball.y + velocity.y / velocity.x * (650 - ball.x), 70, 3);
}

TEST_F(FootballerTest, ATappedShotHasHalfSpeedAndBackwardsKeepsItsAim) {
    SoccerPlayer& player = Start({0, 0}, true);
    Steer({-1, -1});
    Tap(Button::Action);
    const Vec2 velocity = AwaitKick();
    EXPECT_NEAR(glm::length(velocity), (player.m_Powers[0] * 300 + 1200) / 2, 1);
    // Equal parts of x and y mean that the steered diagonal was kept and not bent towards a goal.
    EXPECT_NEAR(velocity.x, velocity.y, 1);
    EXPECT_LT(velocity.x, 0);
}

TEST_F(FootballerTest, ButtonBPassesWithTheBallAndSwitchesWithout) {
    Start({-200, 0}, true);
    const int& controlled = Match().OwnTeam().m_ControlPlayerNum;
    Player(0, 2).Position() = {200, 0, 0};
    Player(0, 2).m_CanGetBall = true;
    Tap(Button::Pass);
    // The pass has only been started; control changes when the ball leaves the foot.
    EXPECT_EQ(controlled, 1);
    AwaitKick();
    EXPECT_EQ(controlled, 2);
    RunSeconds(0.9f);
    EXPECT_TRUE(Player(0, 2).m_OwnBall);

    TheBall().Release();
    m_Thumbs.Press(Button::Pass);
    RunSeconds(0.5f);
    EXPECT_EQ(controlled, 1) << "once, however long it is held";
}

TEST_F(FootballerTest, TheKeysPlayOffThePhoneOnly) {
    SoccerPlayer& player = Start({0, 0}, true);
    // The platform is changed while the key stays down, so it has to be consulted during play and
    // not just at the start.
    m_Driver->TheDevice().m_Platform = Platform::Android;
    Shared<Input>().Report(Input::KeyChange{Key::Up, true});
    RunSeconds(0.3f);
    EXPECT_EQ(player.Position().y, 0);
    m_Driver->TheDevice().m_Platform = Platform::Desktop;
    RunSeconds(0.3f);
    EXPECT_GT(player.Position().y, 40);
    Shared<Input>().Report(Input::KeyChange{Key::Z, true});
    EXPECT_NE(AwaitKick(0.3f), Vec2(0));
}

TEST_F(FootballerTest, TheStickBelongsToTheFirstFingerOnTheLeftAndFollowsIt) {
    Start({0, 0}, false);
    const Joystick_Stick& stick = *Joystick::GeneralJoystick->LeftStick;
    const auto touch = [&](int id, Vec2 pixel, bool down = true) {
        Shared<Input>().Report(Input::PointerChange{id, pixel, down});
        RunFrame();
    };
    // Finger 1 lands on the right and is ignored, finger 2 takes the stick, and finger 3 comes too
    // late although it is on the left as well.
    touch(1, {1000, 500});
    touch(2, {300, 300});
    touch(3, {600, 600});
    touch(2, {300, 400});
    EXPECT_EQ(stick.StickDirection, Vec3(0, 1, 0));
    EXPECT_EQ(stick.m_OriginPosition, Vec3(300, 300, 0));
    touch(2, {300, 700});
    RunSeconds(1);
    // The origin trails the finger by at most 180, so a finger at 700 pulls it to about 520.
    EXPECT_NEAR(stick.m_OriginPosition.y, 700 - 180, 16);
    touch(3, {}, false);
    touch(2, {}, false);
    EXPECT_EQ(stick.StickDirection, Vec3(0));
}

TEST_F(FootballerTest, ThePlayersKeeperStandsStillAndPassesAfterThreeSeconds) {
    Start({0, 0}, false);
    SoccerPlayer& keeper = Player(0, 0);
    const Vec3 place = keeper.Position();
    keeper.HandleGetBall();
    Steer({0, 1});
    RunSeconds(2.9f);
    EXPECT_EQ(keeper.Position(), place);
    EXPECT_TRUE(keeper.m_OwnBall);
    // The kick must come between 2.9 and about 3.3 seconds, and forwards, which for side 0 means a
    // growing x.
    EXPECT_GT(AwaitKick(0.4f).x, 0);
}

TEST_F(FootballerTest, ASlideTakesTheBallUnlessAKickHasBegun) {
    SoccerPlayer& player = Start({-150, 0}, false);
    SoccerPlayer& holder = Player(1, 1);
    for (const bool kicking : {false, true}) {
        player.Position() = {-150, 0, 0};
        holder.Position() = {0, 0, 0};
        holder.HandleGetBall();
        // Also lets the slide of the previous round end before the next one starts.
        RunSeconds(1.5f);
        if (kicking) holder.Shoot();
        Tap(Button::Action);
        RunSeconds(0.4f);
        EXPECT_EQ(player.m_OwnBall, !kicking);
    }
}

TEST_F(FootballerTest, ASlideEndsOnThePitchAndOutsideTheGoalMouth) {
    SoccerPlayer& player = Start({0, 200}, false);
    const auto slide = [&](Vec2 from, Vec2 direction) {
        player.Position() = Vec3(from, 0);
        Steer(direction);
        Tap(Button::Action);
        // Centres the stick, so that running on does not add to the distance slid.
        m_Thumbs.Steer(Vec2(0));
        RunSeconds(0.6f);
        const Vec2 end = player.Position();
        RunSeconds(1.3f);
        return end;
    };
    EXPECT_NEAR(slide({0, 200}, {0, 1}).y, 245, 2);
    // The slide starts 5 units short of x = 500 and is stopped there, in front of the goal.
    EXPECT_NEAR(slide({495, 0}, {1, 0}).x, 500, 1);
    const Vec2 inCorner = slide({600, -240}, {108, -60});
    EXPECT_EQ(Field::InsideBorder(inCorner), inCorner);
}

TEST_F(FootballerTest, TheKeeperDivesTowardsTheBallsLine) {
    Start({0, 250}, false);
    for (const auto& [team, side] : {std::pair(0, 1.f), {0, -1.f}, {1, 1.f}, {1, -1.f}}) {
        SoccerPlayer& keeper = Player(team, 0);
        const float towardsGoal = team == 0 ? -1 : 1;
        keeper.Position().y = 0;
        TheBall().Position() = {0, 50 * side, 0};
        // The ball moves straight along x towards this keeper's goal, so its line passes him at y
        // = 50 or -50. The dive has a fixed length of 80, so only its side depends on the ball.
        TheBall().m_Body->SetVelocity({100 * towardsGoal, 0});
        keeper.GKSave();
        RunSeconds(0.4f);
        EXPECT_NEAR(keeper.Position().y, 80 * side, 0.1f);
        RunSeconds(1.3f);
    }
}

TEST_F(FootballerTest, ATechniqueNeedsAFullChargeAndSlowsTheMatchForItsWindUp) {
    SoccerPlayer& player = Start({0, 0}, true);
    Tap(Button::Technique);
    // Nothing has begun: a technique that had started would have taken this permission away.
    EXPECT_TRUE(player.m_CanShoot);
    RunSeconds(5);
    Tap(Button::Technique);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.6f);
    EXPECT_NEAR(glm::length(AwaitKick()), player.m_Powers[0] * 300 + 1200, 1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Shared<Contents>().m_Achievements[achievement::kPowerShots].Counter, 1);
}

TEST_F(FootballerTest, AFreezeWindsUpWhateverItCutsShort) {
    SoccerPlayer& player = Start({0, 0}, false);
    for (const char* action : {"shoot", "pass", "flip-shoot", "power-shoot", "drible-1", "tackle", "gk-save"}) {
        SCOPED_TRACE(action);
        player.Position() = {0, 0, 0};
        player.HandleGetBall();
        player.HandleAction(action);
        // The freeze has to come before the ball leaves the foot, and a pass is kicked sooner than
        // the rest.
        RunSeconds(action == std::string_view("pass") ? 0.1f : 0.3f);
        Match().OwnTeam().SetPlayersFreeze();
        // A power shot slows the match, and the freeze that cuts it short must restore the speed.
        EXPECT_EQ(TimeScale(), 1);
        // The freeze lasts 4 seconds: still on after 3.9, over after 4.1.
        RunSeconds(3.9f);
        EXPECT_FALSE(player.m_OwnBall) << "the ball lies at his feet, but he is frozen";
        EXPECT_EQ(TheBall().m_Body->Velocity(), Vec2(0));
        RunSeconds(0.2f);
        EXPECT_TRUE(player.m_ControlEnabled && player.m_CanMove && player.m_CanShoot && player.m_CanTackle);
        EXPECT_TRUE(player.PhysicsBody().IsSimulated() && TheBall().m_CanGetFromOther && !player.m_IsTackling);
    }
}

TEST_F(FootballerTest, NeitherAThawNorAKickOffGivesControlOutOfTurn) {
    SoccerPlayer& player = Start({0, 0}, false);
    Match().OwnTeam().SetPlayersFreeze();
    // The freeze runs from 0 to 4 seconds and the goal falls at 2. At 4.5 he has thawed, but play
    // has not resumed. The second freeze then lasts until 8.5: at 6.5 play is on and he is still
    // frozen, at 8.6 he has control again.
    RunSeconds(2);
    PutBallInGoal(0);
    RunSeconds(2.5f);
    EXPECT_FALSE(player.IsFrozen() || player.m_ControlEnabled);
    Match().OwnTeam().SetPlayersFreeze();
    RunSeconds(2);
    EXPECT_EQ(Match().m_GameState, GameStates::Match);
    EXPECT_FALSE(player.m_ControlEnabled);
    RunSeconds(2.1f);
    EXPECT_TRUE(player.m_ControlEnabled);
}

TEST_F(FootballerTest, TheWhistleEndsAKickAndASlideAndTheSecondHalfStartsWithAFreeBall) {
    SoccerPlayer& player = Start({0, 0}, true);
    player.Shoot();
    RunSeconds(0.2f);
    Player(1, 1).Position() = {150, 0, 0};
    Player(1, 1).Tackle();
    Match().EndPeriodWith(0, 0);
    RunSeconds(1.5f);
    EXPECT_EQ(TheBall().m_Body->Velocity(), Vec2(0));
    EXPECT_FALSE(TheBall().m_Player || player.m_ControlEnabled);
    EXPECT_TRUE(TheBall().m_CanGetFromOther);
}

TEST_F(FootballerTest, OnlyTheNearerOfTwoChasesAndOnlyTheComputersSideTackles) {
    Start({0, 0}, true);
    for (const int number : {1, 2}) Player(1, number).m_AIControl->m_DisableAI = false;
    // This one is about 412 from the ball and his mate about 447, so he is the one to chase.
    Player(1, 1).Position() = {400, 100, 0};
    Player(1, 2).Position() = {400, -200, 0};
    RunFrame();
    EXPECT_EQ(Player(1, 1).m_AIControl->m_Job, AIJobs::ChaseBallOwner);
    EXPECT_EQ(Player(1, 2).m_AIControl->m_Job, AIJobs::DefendPosition);
    RunSeconds(1.5f);
    ASSERT_TRUE(Player(1, 1).m_OwnBall);

    SoccerPlayer& mate = Player(0, 2);
    mate.m_AIControl->m_DisableAI = false;
    Player(0, 1).Position() = {500, -250, 0};
    mate.Position() = TheBall().Position() + Vec3(0, 90, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(mate.m_AIControl->m_Job, AIJobs::ChaseBallOwner);
    // He stands 90 from the ball and chases it, but his tackle is unspent: on the player's own
    // side the computer does not slide.
    EXPECT_TRUE(mate.m_CanTackle);
}

}  // namespace
}  // namespace pelmora::test
