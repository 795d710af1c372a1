/*
 * Follows a new player from the first start through a practice match, a free wheel spin and box,
 * three days of rewards and a round of shopping, then restarts and checks that the results were
 * kept. The steps are taken by tapping buttons, while the match clock and the calendar are pushed
 * forward. The order matters, as the purchases are paid with what the earlier steps brought in.
 */
#include "data/scene_names.h"
#include "match/soccer_game_control.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "menus/backdrop/squad_customize.h"
#include "support/hub_test.h"

namespace pelmora::test {
namespace {

constexpr int kFootballer = 3, kKit = 2, kWristBand = 10, kRain = 1;

/// A newcomer who is given nothing: all that he buys is paid for by what the game hands out.
class FirstDaysTest : public HubTest {
protected:
    void Taps(const Names& buttons) {
        for (const std::string& button : buttons) Tap(button);
    }

    void Pick(int item) { Tap(fmt::format("BtnClicked:{}", item)); }

    void PlayPracticeMatch() {
        Taps({"BtnOfflinePractice", "BtnStartMatch", "BtnClick:no"});
        ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->SceneName() == kMatchScene; }));
        // WaitFor asks this again and again, and each time the clock is pushed to its end. So one
        // condition carries the match through both halves: it resumes at half-time and is met once
        // the exit button can be tapped.
        const auto isOver = [&] {
            SoccerGameControl& match = *SoccerGameControl::m_Main;
            match.m_MatchTime = match.m_MatchMaxTime;
            if (m_Driver->CanTap("BtnResume")) m_Driver->Tap("BtnResume");
            return m_Driver->CanTap("ExtiBtn");
        };
        ASSERT_TRUE(m_Driver->WaitFor(isOver, 90));
        Tap("ExtiBtn");
        m_Driver->Until("MainMenuUI");
    }

    void UseFreeSpinAndBox() {
        Taps({"BtnShowRewardsPanel", "Btn_RewardWheel", "BtnClick:watchvideo", "StartSpin"});
        ASSERT_TRUE(m_Driver->WaitFor([&] { return !m_Driver->IsShown("RewardWheelUI"); }));
        // Counted after the wheel has closed, so the gain is the box's alone; coins and gems are
        // added up, as a prize in either will do.
        const int before = Storage().Coin + Storage().Gem;
        Taps({"BtnShowRewardsPanel", "Btn_RandomReward", "BtnClick:watchvideo", "BtnBox:4"});
        ASSERT_TRUE(m_Driver->WaitFor([&] { return !m_Driver->IsShown("RandomBoxUI"); }));
        EXPECT_GT(Storage().Coin + Storage().Gem, before);
    }

    void GoShopping() {
        Taps({"BtnPlayerSquad", "BtnSelectTeamPlayer:2"});
        Pick(kFootballer);
        Taps({"PurchaseSoccerPanelPlayer", "BtnKits"});
        Pick(kKit);
        Taps({"BtnClick:yes", "BtnAccessories"});
        Pick(kWristBand);
        Tap("BtnClick:yes");
        // The first pick led to the purchase; this one picks the band already owned, and the test
        // expects it to be worn at the end.
        Pick(kWristBand);
        Taps({"BtnExit", "BtnStadium", "UpdateListButtons:2"});
        Pick(kRain);
        Taps({"BtnClick:yes", "BtnExit"});
    }
};

TEST_F(FirstDaysTest, WhatIsEarnedAndBoughtByTapsIsThereAfterARestart) {
    Start();
    ASSERT_TRUE(m_Driver->Shows(MessageText(76)));
    Tap("BtnClick:no");
    ASSERT_NO_FATAL_FAILURE(PlayPracticeMatch());
    Tap("BtnGetReward");
    ASSERT_NO_FATAL_FAILURE(UseFreeSpinAndBox());

    constexpr int kLastDay = 3;
    for (int day = 1; day <= kLastDay; ++day) {
        MoveClock(25);
        Start();
        // The hub counts the ended day at an opening a while into the run, and offers its reward at the next.
        m_Driver->Wait(kPastFirstCheck);
        Taps({"BtnStadium", "BtnExit", "BtnStadium", "BtnExit", "BtnGetReward"});
    }
    GoShopping();
    // Copied before the restart, since Storage() is read again after it.
    const int coins = Storage().Coin, gems = Storage().Gem, experience = Storage().m_PlayerXP;

    Start();
    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
    EXPECT_EQ(std::tie(Storage().Coin, Storage().Gem, Storage().m_PlayerXP), std::tie(coins, gems, experience));
    EXPECT_EQ(Storage().m_DayNumInGame, kLastDay);

    const Contents& all = Shared<Contents>();
    EXPECT_EQ(all.m_Achievements[achievement::kWheelSpins].Counter, 1);
    EXPECT_TRUE(all.m_Players[kFootballer].m_Unlocked && all.m_Kits[kKit].m_Unlocked);
    EXPECT_TRUE(all.m_Accessories[kWristBand].m_Unlocked && all.m_Weathers[kRain].m_Unlocked);

    const SquadCustomize& squad = SquadCustomize::Own();
    // Slot 2 is the one that BtnSelectTeamPlayer:2 chose.
    EXPECT_EQ(squad.m_PlayerNums[2], kFootballer);
    EXPECT_EQ(squad.m_KitNum, kKit);
    EXPECT_EQ(squad.m_WrestNum, kWristBand);
    EXPECT_EQ(MainMenuFieldsControl::m_Main->m_Weatherbject->name, "Weather/rain");
}

}  // namespace
}  // namespace pelmora::test
