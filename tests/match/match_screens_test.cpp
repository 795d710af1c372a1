/*
 * Plays matches through simulated keys, taps and frames and checks the screens around them, from
 * pause, half time and goals to the tutorial. MatchScreensTest holds the input helpers, and
 * TutorialTest adds a small controller that finds its way across the pitch with keys alone. Scores
 * and clock are often written straight into the match to jump to the moment of interest, and the
 * frames that follow bring them to the screen. A match has to be running before Hud() is used,
 * since it dereferences the current screen unchecked.
 */
#include "match/ball/ball.h"
#include "match/screens/banners.h"
#include "match/screens/match_settings_ui.h"
#include "match/screens/screen_names_control.h"
#include "match/screens/soccer_in_game_ui.h"
#include "match/screens/tutorials.h"
#include "support/match_journey_test.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class MatchScreensTest : public MatchJourneyTest {
protected:
    // The extra frame after the release lets the game see the key up, so that a following press of
    // the same key counts as a new one.
    void Press(Key key, float seconds = 0.05f) {
        m_Driver->SetKey(key, true);
        m_Driver->Wait(seconds);
        m_Driver->SetKey(key, false);
        m_Driver->Frame();
    }
    void PressEscape() {
        Press(Key::Escape);
        m_Driver->Wait(0.4f);
    }
    static SoccerInGameUI& Hud() { return *SoccerInGameUI::Current; }
};

TEST_F(MatchScreensTest, EscapePausesAndResumesAndRetryStartsAfreshForFree) {
    KickOff();
    PressEscape();
    const float time = Match().m_MatchTime;
    m_Driver->Wait(1);
    EXPECT_TRUE(m_Driver->IsShown("PauseUI"));
    // Exact equality is meant: a whole second passes while paused and the clock may not move at
    // all.
    EXPECT_EQ(Match().m_MatchTime, time);
    PressEscape();
    EXPECT_FALSE(m_Driver->IsShown("PauseUI"));
    EXPECT_GT(Match().m_MatchTime, time);

    // Gives the retry something to wipe, as a fresh match would show 0 anyway.
    Match().m_Teams[1]->m_Score = 4;
    PressEscape();
    m_Driver->Tap("BtnRetry");
    m_Driver->Until("MatchStartUI", 2);
    m_Driver->Until("SoccerInGameUI");
    EXPECT_EQ(Hud().m_ScoreTexts[1]->Text(), "0");
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins);
}

TEST_F(MatchScreensTest, AForfeitInTheLastSecondCostsTheFeeDownToZeroAndPaysNothing) {
    GoOnline(Platform::Android);
    KickOff(GameModes::MultiplayerAI);
    // Fewer coins than the fee, so the balance has to stop at 0 instead of going negative.
    Storage().Coin = 20;
    EXPECT_FALSE(m_Driver->CanTap("BtnPause"));
    m_Driver->Tap("BtnExit");
    m_Driver->Wait(0.4f);
    Match().m_Teams[0]->m_Score = 1;
    // With 0.2 s left and a 1:0 lead, the clock would run out during the wait below. The result
    // must still be 1, the other team's win, and no winnings may be added to the coins.
    Match().m_MatchTime = Match().m_MatchMaxTime - 0.2f;
    m_Driver->Tap("Btn_ExitGameYes");
    m_Driver->Wait(1.5f);
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(Gameplay().m_GameEndResult, 1);
    EXPECT_EQ(Storage().Coin, 0);
}

TEST_F(MatchScreensTest, TheScoreboardChangesEndsWithTheSidesAndWarnsOfTheLastSeconds) {
    KickOff();
    Match().EndPeriodWith(3, 1);
    m_Driver->Until("HalfTimeUI");
    m_Driver->Wait(0.5f);
    m_Driver->Tap("BtnResume");
    m_Driver->Until("SoccerInGameUI");
    // 10.9 s left is shown rounded down, as "10", and isn't yet in full red. A second later 9.9 s
    // are left and the red channel reaches 1.
    Match().m_MatchTime = Match().m_MatchMaxTime - 10.9f;
    m_Driver->Frame();
    EXPECT_TRUE(m_Driver->Shows(Localize("hud.second-half")));
    // The half ended 3:1, and after the change of ends the first text holds team 1's goal and the
    // second team 0's three, which joined read "13".
    EXPECT_EQ(Hud().m_ScoreTexts[0]->Text() + Hud().m_ScoreTexts[1]->Text(), "13");
    EXPECT_EQ(Hud().m_PlayerImages[1]->picture, Shared<PlayerData>().m_PlayerAvatarSprite);
    EXPECT_EQ(Hud().m_GameTime->Text(), "10");
    EXPECT_LT(Hud().m_GameTime->color.r, 1);
    m_Driver->Wait(1);
    EXPECT_EQ(Hud().m_GameTime->color.r, 1);
}

TEST_F(MatchScreensTest, APowerShowsItsBannerAndMarksTheGoalThatItDoubles) {
    // The first slot is left empty to show that its button can't be tapped.
    Storage().PowerNums = {power::kNone, power::kDoubleGoals};
    Storage().PowerCounts[power::kDoubleGoals] = 1;
    KickOff();
    EXPECT_FALSE(m_Driver->CanTap("BtnPower:0"));
    m_Driver->Tap("BtnPower:1");
    EXPECT_TRUE(m_Driver->Shows(TitleOf(Shared<Contents>().m_Powers[power::kDoubleGoals])));
    for (const int scorers : {0, 1}) {
        Match().HandleScore(scorers);
        m_Driver->Until("SoccerGoalUI");
        // Team 0 used the power, so the mark belongs to its goal and must be missing from team
        // 1's.
        EXPECT_EQ(UISystem::FindOpenUIByName("SoccerGoalUI")->Get<GoalUI>()->m_Multiply->IsActive(), scorers == 0);
        m_Driver->Wait(3.1f);
    }
}

TEST_F(MatchScreensTest, OnlyAChargeThatIsInUseHasABar) {
    KickOff();
    const auto& bars = SceneRoot().Find<ScreenNamesControl>()->m_SprintBars;
    const auto shown = [&] { return std::ranges::count_if(bars, [](const auto& bar) { return bar->IsRunning(); }); };
    EXPECT_EQ(shown(), 0);
    // Every footballer gets half a charge, yet one bar may run: a charge alone isn't enough to
    // show it.
    for (const auto& footballer : Match().m_Players) footballer->m_SprintCharge = 0.5f;
    m_Driver->Frame();
    EXPECT_EQ(shown(), 1);
}

TEST_F(MatchScreensTest, TheSpinnerSlowsOneArrowAndThenTheOther) {
    Object& object = SceneRoot().AddChild("spinner");
    auto& spinner = object.Add<MatchSettingsUI>();
    spinner.m_ArrowBase1 = object.AddChild("field");
    spinner.m_ArrowBase2 = object.AddChild("ball");
    // m_ItemNum turning 1 is the moment when the first arrow has settled and the second is about
    // to start.
    ASSERT_TRUE(m_Driver->WaitFor([&] { return spinner.m_ItemNum == 1; }));
    // The two results lie half a turn apart, at 50 and 230 degrees.
    EXPECT_NEAR(spinner.m_ArrowBase1->rotation.z, spinner.m_SelectField == 1 ? 50 : 230, 1);
    EXPECT_EQ(spinner.m_ArrowBase2->rotation.z, 0);
    m_Driver->Wait(2.2f);
    // More than 1000 degrees is nearly three full turns, so the angle is counted on and not
    // wrapped at 360.
    EXPECT_GT(spinner.m_ArrowBase2->rotation.z, 1000);
}

class TutorialTest : public MatchScreensTest {
protected:
    void StartTraining() {
        // The flag has to be set before the kick-off, so that the match starts as a training one.
        Gameplay().m_TutorialMod = true;
        KickOff(GameModes::None);
    }
    bool Reaches(const char* hint) {
        return m_Driver->WaitFor([&] { return m_Driver->Shows(Localize(hint)); }, 4);
    }

    /// Until the hint comes: runs to the ball, tackles whoever has it, and carries it to the keeper to shoot.
    bool PlayUntil(const char* hint) {
        constexpr Vec2 kToTheCorner{0, 200};
        // The limit of 300 steps makes a tutorial that never moves on fail after some 24 s of play
        // instead of looping forever.
        for (int step = 0; step < 300 && !m_Driver->Shows(Localize(hint)); ++step) {
            const SoccerPlayer& player = Match().OwnTeam().ControlledPlayer();
            const TeamControl& rivals = *Match().m_Teams[1];
            const Vec2 way =
                (player.m_OwnBall ? rivals.m_Players[0]->Position() : Ball::m_Main->Position()) - player.Position();
            // With the ball, X is pressed within 300 of the keeper; without it, only within 90 and
            // while the rivals attack. A ball held by a rival 80 away is tackled, one 120 away is
            // chased further with C.
            const bool acts = player.m_OwnBall ? glm::length(way) < 300 : rivals.m_Attack && glm::length(way) < 90;
            // Aims the shot past the keeper: a way of (250, 0) becomes (250, 200), so Right and Up
            // are held together as X is pressed.
            Steer(acts && player.m_OwnBall ? way + kToTheCorner : way);
            Press(acts ? Key::X : Key::C, 0.08f);
        }
        // Lets go of all four arrows; otherwise the footballer would run on after the hint has
        // come.
        Steer(Vec2(0));
        return m_Driver->Shows(Localize(hint));
    }
    // Sets all four keys on each call, so an earlier direction can't stay held. Within 15 of the
    // target on an axis neither of its keys is down, which avoids flicking to and fro.
    void Steer(Vec2 way) {
        constexpr float kNearEnough = 15;
        m_Driver->SetKey(Key::Right, way.x > kNearEnough);
        m_Driver->SetKey(Key::Left, way.x < -kNearEnough);
        m_Driver->SetKey(Key::Up, way.y > kNearEnough);
        m_Driver->SetKey(Key::Down, way.y < -kNearEnough);
    }
};

TEST_F(TutorialTest, IsPlayedThroughWithTheKeysThatItNames) {
    StartTraining();
    ASSERT_TRUE(Reaches("tutorial.move.keys"));
    ASSERT_TRUE(PlayUntil("tutorial.pass"));
    Press(Key::Z);
    ASSERT_TRUE(Reaches("tutorial.shoot"));
    // The shot needs the ball, so this waits until the own team has it again after the pass.
    ASSERT_TRUE(m_Driver->WaitFor([] { return Match().OwnTeam().m_Attack; }));
    m_Driver->Wait(1);
    Press(Key::X, 0.2f);
    // The hint may go only once the ball has left the foot, so the check waits until nobody holds
    // it.
    ASSERT_TRUE(m_Driver->WaitFor([] { return !Ball::m_Main->m_Player; }, 4));
    m_Driver->Wait(0.1f);
    EXPECT_FALSE(m_Driver->Shows(Localize("tutorial.shoot")));
    ASSERT_TRUE(PlayUntil("tutorial.tackle"));
    m_Driver->Wait(4);
    ASSERT_TRUE(PlayUntil("tutorial.done"));

    m_Driver->Wait(0.4f);
    m_Driver->Tap("BtnOk");
    Hear();
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(Gameplay().m_TutorialMod);
}

TEST_F(TutorialTest, CanBeLeftForFreeEvenAfterItsClockHasRunOut) {
    StartTraining();
    Match().EndPeriodWith(0, 0);
    m_Driver->Wait(1.5f);
    m_Driver->Tap("BtnPause");
    m_Driver->Wait(0.4f);
    m_Driver->Tap("BtnExit");
    Hear();
    EXPECT_TRUE(IsInMenu());
    EXPECT_FALSE(Gameplay().m_TutorialMod);
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins);
}

TEST_F(TutorialTest, HintPicturesComeAndGoInTurn) {
    Object& root = SceneRoot().AddChild("screen");
    const Widget screen = Screen(root);
    const Object& first = screen.Image("").Named("img-tut-1").Shown(false).Owner();
    const Object& second = screen.Image("").Named("img-tut-2").Shown(false).Owner();
    root.Add<Tutorial_B>();
    for (const auto& [seconds, shown] : {std::pair(7.5f, 0), {1, 1}, {5, 0}, {1, 2}, {5, 0}}) {
        m_Driver->Wait(seconds);
        // Packs both pictures into one number: 0 is none, 1 the first, 2 the second and 3 both at
        // once, which never may appear. Added up, the moments are 7.5, 8.5, 13.5, 14.5 and 19.5 s.
        EXPECT_EQ(first.IsActive() + 2 * second.IsActive(), shown);
    }
}

}  // namespace
}  // namespace pelmora::test
