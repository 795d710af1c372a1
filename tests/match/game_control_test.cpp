/*
 * Follows a match through its states, from the opening through play, goals and half time to the
 * end, and checks what hangs on them: clock, score, kits, powers and camera. Mode, squad, kits and
 * stored powers are written to shared data before the match is opened, because it is set up from
 * them. After that the tests let time pass or step in with goals, pauses and period ends, and
 * check that state, score and clock still agree.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "data/settings.h"
#include "match/figure/player_body.h"
#include "match/pitch/camera_control.h"
#include "match/pitch/field.h"
#include "match/powers/powers_control.h"
#include "match/screens/soccer_in_game_ui.h"
#include "support/match_test.h"

namespace pelmora::test {
namespace {

using GameControlTest = MatchTest;

TEST_F(GameControlTest, AnOfflineMatchHasTwoHalvesWithAChangeOfEnds) {
    OpenMatch();
    // The opening lasts about 2.5 seconds: not over after 2.4, over after 2.6.
    RunSeconds(2.4f);
    EXPECT_EQ(Match().m_GameState, GameStates::MatchStart);
    RunSeconds(0.2f);
    ASSERT_EQ(Match().m_GameState, GameStates::Match);
    EXPECT_EQ(Match().m_MatchMaxTime, 45);

    Match().EndPeriodWith(1, 0);
    RunSeconds(2);
    ASSERT_EQ(Match().m_GameState, GameStates::HalfTime);
    Match().ContinueHalfTime();
    RunSeconds(1.05f);
    ASSERT_EQ(Match().m_GameState, GameStates::Match);
    // The ends have changed: side 0's keeper now stands at positive x, and the clock has started
    // again from zero.
    EXPECT_GT(Player(0, 0).Position().x, 0);
    EXPECT_LT(Match().m_MatchTime, 0.1f);

    ClearThePitch();
    // Before the change of ends a ball in goal 1 counts for side 0; now it is goal 0.
    PutBallInGoal(0);
    EXPECT_EQ(Score(), std::pair(2, 0));
    RunSeconds(3.7f);
    Match().EndPeriodWith(2, 2);
    RunSeconds(0.1f);
    EXPECT_EQ(Match().m_GameState, GameStates::MatchEnd);
    EXPECT_EQ(Gameplay().m_GameEndResult, GameplayData::kDraw);
}

TEST_F(GameControlTest, TheDebugKeysAreOffUnlessTheSettingTurnsThemOn) {
    KickOff();
    const auto press = [&](Key key) {
        for (const bool down : {true, false}) {
            m_Driver->SetKey(key, down);
            RunSeconds(0.05f);
        }
    };
    ASSERT_FALSE(Shared<Settings>().debugKeys);
    press(Key::Y);
    press(Key::O);
    EXPECT_FALSE(Player(1, 1).IsFrozen());
    EXPECT_EQ(Score(), std::pair(0, 0));
    EXPECT_EQ(Match().m_GameState, GameStates::Match);

    Shared<Settings>().debugKeys = true;
    press(Key::Y);
    EXPECT_TRUE(Player(1, 1).IsFrozen());
    press(Key::O);
    EXPECT_EQ(Score(), std::pair(2, 0));
    EXPECT_NE(Match().m_GameState, GameStates::Match);
}

TEST_F(GameControlTest, TheTutorialIsSideZeroAgainstAnotherKitAndStopsWithoutAResult) {
    Gameplay().m_TutorialMod = true;
    // The tutorial has to override this: the player is side 0 whatever was stored.
    Gameplay().m_MyTeam = 1;
    // -1 can never be an index into a list, so these numbers must not be used as they stand.
    Shared<OpponentData>().m_PlayersNum = {-1, 900, 2};
    KickOff(GameModes::None);
    EXPECT_TRUE(Match().m_Teams[0]->IsLocal());
    EXPECT_NE(Match().m_Teams[0]->m_KitData, Match().m_Teams[1]->m_KitData);

    RunSeconds(2);
    EXPECT_FALSE(TheBall().m_Player) << "nobody chases the ball";
    EXPECT_EQ(Match().m_MatchMaxTime, 60);
    Match().EndPeriodWith(1, 0);
    RunSeconds(2);
    EXPECT_EQ(Match().m_GameState, GameStates::MatchEnd);
    // The match is over, but no result is recorded for it.
    EXPECT_FALSE(Gameplay().m_GameEnded);
}

TEST_F(GameControlTest, TheAsiaCupFieldsItsOwnSquad) {
    Gameplay().m_MatchMode = MatchModes::AsiaCup;
    OpenMatch();
    EXPECT_EQ(Player(0, 0).m_PlayerData, &Shared<Contents>().m_Players[17]);
    EXPECT_EQ(Player(0, 2).m_PlayerData, &Shared<Contents>().m_Players[33]);
}

TEST_F(GameControlTest, ARivalInShirtsLikeOursChangesKitButKeepsItsCrest) {
    const auto& kits = Shared<Contents>().m_Kits;
    const auto shirtOf = [](int team) {
        const Object& figure = *Player(team, 1).m_DirectionBase->Children().front();
        // The third part is the shirt.
        return figure.Get<PlayerBody>()->m_KitParts[2]->picture;
    };
    const auto colourGap = [&](int one, int other) { return item::ShirtContrast(kits[one], kits[other]); };
    constexpr int kRed = 0, kBlue = 1, kAnotherRed = 35;
    // The test needs two kits of nearly the same colour; this stops it if the kit list changes.
    ASSERT_LT(colourGap(kRed, kAnotherRed), 0.2f) << "the catalogue no longer has two red sides";
    Shared<DataStorage>().m_KitNumber = kRed;
    for (const int rival : {kBlue, kRed, kAnotherRed}) {
        Shared<OpponentData>().m_KitNum = rival;
        OpenMatch();
        // The team's data stays that of the rival's own kit, even where the figures wear another.
        // That is why the shirt actually worn is looked up by its picture.
        EXPECT_EQ(Match().m_Teams[1]->m_KitData, &kits[rival]);
        const auto worn =
            std::ranges::find(kits, shirtOf(1), [](const item::Kit& kit) { return kit.m_KitPartSprites[1]; });
        ASSERT_NE(worn, kits.end());
        // Blue differs enough from red, so here the rival must not change at all.
        if (rival == kBlue) {
            EXPECT_EQ(worn - kits.begin(), kBlue);
        }
        EXPECT_GT(colourGap(static_cast<int>(worn - kits.begin()), kRed), 0.5f) << rival;
        EXPECT_EQ(shirtOf(0), kits[kRed].m_KitPartSprites[1]);
    }
}

TEST_F(GameControlTest, AGoalCountsOnceStopsTheClockAndWaitsOutAPause) {
    KickOff();
    ClearThePitch();
    PutBallInGoal(1);
    const float clock = Match().m_MatchTime;
    RunSeconds(1);
    Match().PauseGame();
    RunSeconds(5);
    Match().ResumeGame();
    // Only unpaused time counts: 1 + 2.4 = 3.4 seconds leave the goal state on, and 0.3 more end
    // it. The 5 seconds of pause add nothing.
    RunSeconds(2.4f);
    EXPECT_EQ(Match().m_GameState, GameStates::Goal);
    EXPECT_EQ(Match().m_MatchTime, clock);
    RunSeconds(0.3f);
    EXPECT_EQ(Match().m_GameState, GameStates::Match);
    EXPECT_EQ(Score(), std::pair(1, 0));
    EXPECT_EQ(Vec2(TheBall().Position()), Vec2(0));
}

TEST_F(GameControlTest, TheGoalAchievementCountsThePlayersSide) {
    Gameplay().m_MyTeam = 1;
    KickOff(GameModes::MultiplayerAI);
    const int& goals = Shared<Contents>().m_Achievements[achievement::kGoals].Counter;
    // Goal 1 is a point for side 0, and the player is side 1, so his achievement must not move.
    PutBallInGoal(1);
    EXPECT_EQ(goals, 0);
    RunSeconds(3.7f);
    PutBallInGoal(0);
    EXPECT_EQ(goals, 1);
}

TEST_F(GameControlTest, TheEndIsFinalEvenInTheMiddleOfAGoal) {
    KickOff(GameModes::MultiplayerAI);
    PutBallInGoal(1);
    RunSeconds(1);
    Match().HandleGameEnd();
    Match().HandleScore(1);
    // Longer than the wait after a goal, so a restart still pending from it would show.
    RunSeconds(4);
    EXPECT_EQ(Match().m_GameState, GameStates::MatchEnd);
    EXPECT_FALSE(Match().OwnTeam().ControlledPlayer().m_ControlEnabled);
}

TEST_F(GameControlTest, EachPowerSlotWorksOnceAndOneAtATime) {
    auto& storage = Shared<DataStorage>();
    storage.PowerNums = {power::kClockBack, power::kDoubleGoals};
    storage.PowerCounts = {2, 0, 1, 0, 0};
    KickOff();
    ClearThePitch();
    PowersControl& powers = *PowersControl::m_Main;

    powers.UseSlotPower(0);
    // Refused, because the first power is still active.
    powers.UseSlotPower(1);
    EXPECT_FALSE(powers.m_PowerSlotUsed[1]);
    RunSeconds(1.1f);
    powers.UseSlotPower(0);
    // The clock goes back by 10 and then runs for 1.1 seconds: -10 + 1.1 = -8.9. The second use of
    // slot 0 must be refused although one is left in stock, or the clock would be near -19.
    EXPECT_NEAR(Match().m_MatchTime, -8.9f, 0.1f);

    powers.UseSlotPower(1);
    // This goal falls to side 1, which has no power running and scores 1; the next falls to side 0
    // and scores 2.
    PutBallInGoal(0);
    RunSeconds(3.7f);
    PutBallInGoal(1);
    EXPECT_EQ(Score(), std::pair(2, 1)) << "only the side that used it scores double";
    // Each power used costs one: 2 becomes 1 and 1 becomes 0. The refused attempts cost nothing.
    EXPECT_THAT(storage.PowerCounts, testing::ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(GameControlTest, APowerWhoseStockIsSpentIsNeitherOfferedNorUsedWhenTheMatchIsPlayedAgain) {
    auto& storage = Shared<DataStorage>();
    storage.PowerNums = {power::kClockBack, power::kFreeze};
    storage.PowerCounts = {1, 0, 0, 0, 0};
    // A slot is offered when its picture has its full colour.
    const auto offered = [](int slot) { return SoccerInGameUI::Current->m_PowerImages.at(slot)->color == kWhite; };
    KickOff();
    EXPECT_TRUE(offered(0));
    EXPECT_FALSE(offered(1));
    m_Driver->Tap("BtnPower:1");
    EXPECT_EQ(PowersControl::m_Main->m_ActivePower, power::kNone);
    m_Driver->Tap("BtnPower:0");
    EXPECT_EQ(PowersControl::m_Main->m_ActivePower, power::kClockBack);

    // The only one in stock was used in the first match, so the replay has to read the stock
    // afresh.
    Match().RestartLevel();
    RunSeconds(1.1f);
    ASSERT_TRUE(m_Driver->WaitFor([] { return Match().m_GameState == GameStates::Match; }));
    EXPECT_FALSE(offered(0) || offered(1));
    const float time = Match().m_MatchTime;
    m_Driver->Tap("BtnPower:0");
    EXPECT_EQ(PowersControl::m_Main->m_ActivePower, power::kNone);
    // A power that still worked would have thrown the clock back.
    EXPECT_GE(Match().m_MatchTime, time);
    EXPECT_THAT(storage.PowerCounts, testing::ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(GameControlTest, TheCameraZoomsWithinLimitsAndStandsStillInAPause) {
    KickOff();
    ClearThePitch();
    CameraControl& control = *CameraControl::m_Current;
    const Camera& camera = *Camera::m_Main;
    EXPECT_FLOAT_EQ(camera.size, 393.75f);

    control.ZoomCamera(10, 0.2f);
    RunSeconds(0.3f);
    // A size of 10 is raised to the lower limit of 150, and 5000 below is cut to 562.5.
    EXPECT_EQ(camera.size, 150);

    TheBall().Position() = {400, -200, 0};
    control.ZoomCamera(5000, 0.2f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(camera.size, 562.5f);
    // At the widest zoom the view leaves no room to move sideways, so the camera stays in the
    // middle although the ball is at x = 400.
    EXPECT_NEAR(control.Owner().position.x, 0, 0.01f);

    // The shake is started just before the pause, so it would move the camera if it ran on.
    control.StartShake(1, 20);
    Match().PauseGame();
    const Vec3 paused = control.Owner().position;
    RunSeconds(1);
    EXPECT_EQ(control.Owner().position, paused);
}

TEST_F(GameControlTest, OnEveryScreenTheKickOffShowsAllSixFromHeadToFootAndNothingBeyondTheStadium) {
    constexpr Vec2 kTopOfHead{0, 165};
    // With a height of 900 these are screens of 4:3, 16:9 and 7:3.
    for (const float width : {1200.f, 1600.f, 2100.f}) {
        SCOPED_TRACE(width);
        Shared<Display>().size = {width, 900};
        OpenMatch();
        RunSeconds(1);
        const Rect view = Camera::m_Main->View();
        for (const auto& player : Match().m_Players) {
            const Vec2 feet = player->Position();
            EXPECT_TRUE(view.Contains(feet) && view.Contains(feet + kTopOfHead)) << feet.x << ", " << feet.y;
        }

        // A ball far in the lower right draws the camera against two bounds at once.
        TheBall().Position() = {680, -280, 0};
        RunSeconds(1.2f);
        EXPECT_NEAR(Camera::m_Main->View().min.y, Field::m_Main->m_MinCamBound.y, 6);
        EXPECT_NEAR(Camera::m_Main->View().max.x, Field::m_Main->m_MaxCamBound.x, 0.1f);
    }
}

TEST(PitchGridTest, CellsAreClampedToTheGrid) {
    EXPECT_EQ(SoccerGameControl::PosToGrid({-900, -900, 0}), 0);
    // The last of 7200 cells, as they are numbered from 0.
    EXPECT_EQ(SoccerGameControl::PosToGrid({900, 900, 0}), 7199);
    // The way back yields one fixed point for a whole cell, not the position put in: (15, -3)
    // comes back as (10, -10).
    EXPECT_EQ(SoccerGameControl::GridToPos(SoccerGameControl::PosToGrid({15, -3, 0})), Vec3(10, -10, 0));
}

}  // namespace
}  // namespace pelmora::test
