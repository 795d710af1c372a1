/*
 * Drives the experience bar in a running game and checks what a gain does to the level, the
 * experience left over, the pay, the waiting boxes and the bars on screen. Earn writes level and
 * experience straight into the shared data and then sends the gain through XPBarAdd, so it needs
 * the started game that SetUp provides.
 */
#include "menus/progression/xp_bar.h"
#include "menus/progression/xp_bar_add.h"
#include "menus/progression/xp_pop_ups.h"
#include "support/journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class ExperienceTest : public JourneyTest {
protected:
    void SetUp() override {
        // Has to be set before the start, so that the game begins without internet.
        m_Options.device.m_Internet = false;
        StartAsRegular();
    }

    void Earn(int level, int experience, int gain) {
        Level() = level;
        Storage().m_PlayerXP = experience;
        m_Driver->Wait(0.1f);
        XPBarAdd::Current->EarnXP(gain);
        m_Driver->Frame();
    }

    static DataStorage& Storage() { return Shared<DataStorage>(); }
    static int& Level() { return Shared<PlayerData>().m_PlayerLevel; }
};

TEST_F(ExperienceTest, ReachingTheNeedRaisesOneLevelAndPaysForIt) {
    struct Case {
        int level, experience, gain, newLevel, left, coins, gems;
    };
    // These cases fit a need of 100 plus 20 for each level held. Level 2 needs 140, so 135 + 10
    // leaves 5, and reaching level 3 pays one gem.
    for (const Case& c : {Case{0, 90, 9, 0, 99, 0, 0}, Case{0, 90, 10, 1, 0, 10, 0}, Case{2, 135, 10, 3, 5, 0, 1},
                          Case{19, 479, 1, 20, 0, 20, 0}, Case{20, 499, 1, 21, 0, 0, 2}}) {
        SCOPED_TRACE(c.newLevel);
        const int coins = Storage().Coin, gems = Storage().Gem;
        Earn(c.level, c.experience, c.gain);
        EXPECT_EQ(std::tuple(Level(), Storage().m_PlayerXP, Storage().Coin - coins, Storage().Gem - gems),
                  std::tuple(c.newLevel, c.left, c.coins, c.gems));
    }
}

TEST_F(ExperienceTest, WhatAHugeGainLeavesOverBecomesAnUnpaidLevelAtTheNextStart) {
    Earn(0, 0, 500);
    // One gain raises one level: 500 less the 100 of level 0 leaves 400, although level 1 needs
    // just 120. The next start takes those 120, leaving 280, and pays nothing more.
    EXPECT_EQ(std::pair(Level(), Storage().m_PlayerXP), std::pair(1, 400));
    StartAsRegular();
    m_Driver->Wait(0.1f);
    EXPECT_EQ(std::pair(Level(), Storage().m_PlayerXP), std::pair(2, 280));
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins + 10);
}

TEST_F(ExperienceTest, ALevelLeavesABoxWaitingAndTakesNoneAway) {
    for (const auto& [before, after] : {std::pair(0, 1), std::pair(3, 3)}) {
        m_Driver->Frame();
        Storage().m_RandomReward = before;
        XPBarAdd::Current->EarnXP(XPBarAdd::Current->m_MaxXP);
        m_Driver->Frame();
        EXPECT_EQ(Storage().m_RandomReward, after);
    }
}

TEST_F(ExperienceTest, ThePopUpGrowsTheBarAndLeavesWhileTheProfileBarFollows) {
    Earn(2, 100, 30);
    const Handle<Image> bar = UISystem::FindOpenUIByName("XPUpUi")->Get<XPUpUI>()->m_Bar;
    // The width is 2.5 for each point, so 100 points give 250 and 130 give 325.
    EXPECT_FLOAT_EQ(bar->layout.size.x, 250);
    m_Driver->Wait(2.1f);
    EXPECT_FLOAT_EQ(bar->layout.size.x, 325);
    m_Driver->Wait(1.1f);
    // The handle turns false once the pop-up and its image are gone.
    EXPECT_FALSE(bar);
    EXPECT_FLOAT_EQ(XPBar::m_Current->Bar->fillAmount, 130.f / 140);
}

}  // namespace
}  // namespace pelmora::test
