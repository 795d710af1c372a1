/*
 * Checks that the wheel, the random box, the daily reward and the achievements each pay the right
 * prize exactly once, however the player leaves the screen. The tests share one pattern: note what
 * is owned, act, and compare with Plus of that balance and the expected reward. Coins, gems, spins
 * and boxes live in the shared storage and outlast a restart, so a restart in the middle of a
 * prize is tested like any other ending.
 */
#include <algorithm>

#include "data/time_control.h"
#include "menus/progression/achievements_ui.h"
#include "menus/progression/daily_rewards_ui.h"
#include "menus/progression/random_box_ui.h"
#include "menus/progression/reward_wheel_ui.h"
#include "support/journey_test.h"
#include "ui/localization/language_switcher.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

using Balance = std::pair<int, int>;

DataStorage& Storage() {
    return Shared<DataStorage>();
}

Balance Owned() {
    return {Storage().Coin, Storage().Gem};
}

Balance Plus(Balance balance, const RewardData& reward) {
    // A reward that pays neither coins nor gems leaves the balance as it was.
    return {balance.first + (reward.PaysCoins() ? reward.m_Count : 0),
            balance.second + (reward.PaysGems() ? reward.m_Count : 0)};
}

class RewardsTest : public JourneyTest {
protected:
    template <class Screen>
    Screen& Open(const std::string& name) {
        // The returned reference is good only while the screen is open.
        auto& screen = *UISystem::ShowUI(name)->Get<Screen>();
        m_Driver->Wait(0.4f);
        return screen;
    }

    /// Starts with the first day's reward on offer.
    void StartOnFirstDay() {
        StartAsRegular();
        // Cleared after the first start, so that the hub opened by the restart finds the reward
        // not yet taken.
        Storage().m_GotDailyReward = false;
        Restart();
    }

    void Restart() {
        Start();
        m_Driver->Wait(0.5f);
    }

    /// The hub counts the day that has ended when it opens a while into the scene, and offers it when it opens next.
    void PassADay() {
        m_Driver->TheDevice().Advance(TimeSpan::FromHours(25).TotalSeconds());
        m_Driver->Wait(1.5f);
        for (int opening = 0; opening < 2; ++opening) {
            UISystem::ShowOnly("MainMenuUI");
            m_Driver->Wait(0.5f);
        }
    }
};

int SliceUnderPointer(const RewardWheelUI& wheel) {
    // The slice is found from where the pictures stand on screen, not from the wheel's own angle.
    // A prize drawn in the wrong place is therefore noticed, in either language.
    const auto distance = [&](const Handle<Image>& prize) {
        return glm::distance(prize->ScreenBounds().Centre(), wheel.m_Pointer->ScreenBounds().Centre());
    };
    return static_cast<int>(std::ranges::min_element(wheel.m_RewardPictures, {}, distance) -
                            wheel.m_RewardPictures.begin());
}

TEST_F(RewardsTest, TheWheelPaysTheSliceUnderItsPointerInBothLanguages) {
    StartAsRegular();
    // Slices are 60 degrees wide and whole turns drop out: 725 leaves 5, which is slice 0, and 570
    // leaves 210, which is slice 3. Angles such as 62 and 178 lie just inside the edges of their
    // slices.
    const std::pair<float, int> cases[]{{725, 0}, {62, 1}, {178, 2}, {570, 3}, {242, 4}, {358, 5}};
    for (const char* language : {"FA", "EN"}) {
        SwitchLanguage(language);
        auto& wheel = Open<RewardWheelUI>("RewardWheelUI");
        for (const auto& [rotation, slice] : cases) {
            const Balance before = Owned();
            wheel.Reset();
            wheel.StartSpin();
            // Overwriting angle and speed after the spin has begun makes it end here, at a known
            // place, within the next frame.
            wheel.m_Rotation = rotation;
            wheel.m_SpinSpeed = 0;
            m_Driver->Frame();
            EXPECT_EQ(SliceUnderPointer(wheel), slice) << language;
            EXPECT_EQ(Owned(), Plus(before, Shared<Contents>().m_WheelRewards[slice])) << rotation;
        }
    }
    // Twelve spins leave the count at 0 and not below it.
    EXPECT_EQ(Storage().m_RewardWheelCount, 0);
}

TEST_F(RewardsTest, ASpinIsUsedAndPaidOnceHoweverItEnds) {
    StartAsRegular();
    int spins = Storage().m_RewardWheelCount = 3;
    // The spin runs out by itself, is left by the back button, or is cut off by a restart.
    const std::function<void()> endings[]{[&] { m_Driver->Wait(12); }, [&] { m_Driver->Tap("BtnBack"); },
                                          [&] { Restart(); }};
    for (const auto& end : endings) {
        const Balance before = Owned();
        auto& wheel = Open<RewardWheelUI>("RewardWheelUI");
        m_Driver->Tap("StartSpin");
        // From here it coasts on for 667 degrees, to the middle of slice 2.
        wheel.m_Rotation = 200;
        wheel.m_SpinSpeed = 2;
        // A second start during the spin must neither use another spin nor change the prize.
        wheel.StartSpin();
        // Every ending closes the screen, so wheel must not be used after this.
        end();
        m_Driver->Wait(1);
        EXPECT_EQ(UISystem::FindOpenUIByName("RewardWheelUI"), nullptr);
        EXPECT_EQ(Owned(), Plus(before, Shared<Contents>().m_WheelRewards[2]));
        EXPECT_EQ(Storage().m_RewardWheelCount, --spins);
    }
    EXPECT_EQ(Shared<Contents>().m_Achievements[achievement::kWheelSpins].Counter, 3);
}

TEST_F(RewardsTest, TheChosenBoxIsPaidOnceHoweverItsOpeningEnds) {
    StartAsRegular();
    int boxes = Storage().m_RandomReward = 3;
    const auto closeAfter = [&](float seconds) {
        m_Driver->Wait(seconds);
        m_Driver->Tap("BtnClose");
    };
    // There is one ending more than there are boxes, so the last round opens the screen with none
    // waiting. The box chosen there is still paid, and the count stays at 0.
    const std::function<void()> endings[]{[&] { m_Driver->Wait(4); }, [&] { closeAfter(0); }, [&] { closeAfter(2.5f); },
                                          [&] { Restart(); }};
    for (const auto& end : endings) {
        auto& screen = Open<RandomBoxUI>("RandomBoxUI");
        // Taken before the tap, so the prize expected is the one the box held from the beginning.
        const Balance expected = Plus(Owned(), screen.m_Rewards[8]);
        EXPECT_EQ(screen.m_RewardPumpkins[8]->m_RewardImage->picture, screen.m_Rewards[8].m_Icon);
        m_Driver->Tap("BtnBox:8");
        // A second box tapped after the first must change nothing.
        m_Driver->Tap("BtnBox:0");
        end();
        m_Driver->Wait(0.5f);
        EXPECT_FALSE(m_Driver->IsShown("RandomBoxUI"));
        EXPECT_EQ(Owned(), expected);
        EXPECT_EQ(Storage().m_RandomReward, std::max(--boxes, 0));
    }
}

TEST_F(RewardsTest, ADayTakenEarlierInTheRunIsShownAsTakenRatherThanMissed) {
    StartOnFirstDay();
    m_Driver->Tap("BtnGetReward");
    PassADay();
    ASSERT_TRUE(m_Driver->CanTap("BtnGetReward"));
    // The first day now lies behind the current one, where an unclaimed day would read as missed.
    EXPECT_TRUE(m_Driver->Shows(Localize("rewards.taken")));
    EXPECT_FALSE(m_Driver->Shows(Localize("daily.past")));
}

TEST_F(RewardsTest, ADayIsClaimedOnceAndAgainWhenTheCycleComesRound) {
    StartOnFirstDay();
    const Balance claimed = Plus(Owned(), Shared<Contents>().m_DailyRewards[0].m_Reward);
    auto& row = *UISystem::FindOpenUIByName("DailyRewardUI")->Get<DailyRewardsUI>()->m_Btns[0];
    row.BtnClicked();
    // The second click comes straight after the first, with no frame between them, and must not
    // pay again.
    row.BtnClicked();
    EXPECT_FALSE(m_Driver->IsShown("DailyRewardUI"));
    EXPECT_EQ(Owned(), claimed);

    Restart();
    EXPECT_FALSE(m_Driver->IsShown("DailyRewardUI"));
    PassADay();
    EXPECT_TRUE(m_Driver->CanTap("BtnGetReward"));
    // Jumping to the last day saves playing the whole cycle. The next day that ends wraps the
    // number to 0, and the first reward can be claimed once more.
    Storage().m_DayNumInGame = Contents::kRewardDays - 1;
    PassADay();
    EXPECT_EQ(Storage().m_DayNumInGame, 0);
    m_Driver->Tap("BtnGetReward");
    EXPECT_EQ(Owned(), Plus(claimed, Shared<Contents>().m_DailyRewards[0].m_Reward));
}

TEST_F(RewardsTest, OnAPhoneADayPaysOnlyForAWholeVideo) {
    m_Options.scriptedAds = true;
    // Both options must be set before the start for the game to run as a phone with scripted
    // videos.
    m_Options.device.m_Platform = Platform::Android;
    StartOnFirstDay();
    const Balance before = Owned();
    const auto watch = [&](bool toTheEnd) {
        WatchVideo([&] { m_Driver->Tap("BtnGetReward"); }, toTheEnd);
        m_Driver->Wait(1);
    };
    watch(false);
    EXPECT_EQ(Owned(), before);
    // A video that was broken off leaves a message, which has to be closed before the reward can
    // be tried again.
    m_Driver->Tap("BtnClick:ok");
    watch(true);
    EXPECT_EQ(Owned(), Plus(before, Shared<Contents>().m_DailyRewards[0].m_Reward));
}

TEST_F(RewardsTest, AFinishedAchievementPaysOnceAndForGood) {
    StartAsRegular();
    auto& achievements = Shared<Contents>().m_Achievements;
    achievements[0].Counter = 7;
    achievements[9].Counter = achievements[9].CounterMax;
    achievements[9].m_Reward = {.m_Type = "ticket", .m_Count = 4};
    // Four tickets are expected as four gems, with the coins unchanged.
    const Balance expected{Storage().Coin, 4};

    auto& screen = Open<AchievementsUI>("AchievementsUI");
    // Seven counted out of the ten needed fill 0.7 of the bar.
    EXPECT_FLOAT_EQ(screen.m_Btns[0]->Owner().Find<Image>("img-bar")->fillAmount, 0.7f);
    m_Driver->Tap("BtnGetReward");
    // Clicking every row covers those that are unfinished and the one already paid, and none of
    // them may pay now.
    for (const auto& row : screen.m_Btns) row->BtnClicked();
    // Counting on past the maximum must not open the reward again, either now or after the
    // restart.
    achievements[9].AddCount();

    Restart();
    Open<AchievementsUI>("AchievementsUI");
    EXPECT_FALSE(m_Driver->CanTap("BtnGetReward"));
    EXPECT_EQ(Owned(), expected);
}

}  // namespace
}  // namespace pelmora::test
