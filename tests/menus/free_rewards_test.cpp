/*
 * Checks the prizes given for watching videos and the waits that follow them, by tapping through
 * the hub and moving the device clock. Each kind of prize has its own count and its own wait,
 * which last across a restart. The later tests also cover a prize that is earned but not yet used,
 * and the moment within a video at which it is paid.
 */
#include "menus/free_rewards/free_rewards.h"

#include "driver/scripted_ad_network.h"
#include "engine/canvas/button.h"
#include "engine/text/unicode.h"
#include "support/hub_test.h"
#include "ui/localization/language_switcher.h"

namespace pelmora::test {
namespace {

class FreeRewardsTest : public HubTest {
protected:
    bool IsEnabled(const char* button) {
        // The hub must be open and hold that button, since neither lookup is checked.
        return UISystem::FindOpenUIByName("MainMenuUI")->Find<Button>(button)->interactable;
    }
};

TEST_F(FreeRewardsTest, FourCoinVideosThenAWaitThatSurvivesARestartAndAClockSetBack) {
    StartAsRegular();
    Tap("SelectNextLanguage");
    for (int video = 0; video < 4; ++video) {
        Tap("Btn_FreeCoin");
        Tap("BtnClick:watchvideo");
    }
    // Four videos at 50 coins each.
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins + 200);
    EXPECT_TRUE(m_Driver->Shows("12 h 0 min"));

    MoveClock(2.25);
    Start();
    EXPECT_FALSE(IsEnabled("Btn_FreeCoin"));
    EXPECT_TRUE(m_Driver->Shows("9 h 45 min"));

    MoveClock(-24);
    EXPECT_FALSE(IsEnabled("Btn_FreeCoin"));
    // The wait ends at a fixed moment, so setting the clock back makes it longer: 9 h 45 min plus
    // 24 h is 33 h 45 min. Moving on by 34 h then passes that moment, and the count of videos seen
    // starts again from 0.
    EXPECT_TRUE(m_Driver->Shows("33 h 45 min"));

    MoveClock(34);
    EXPECT_TRUE(IsEnabled("Btn_FreeCoin"));
    EXPECT_EQ(Storage().VideoCountSeen, 0);
}

TEST_F(FreeRewardsTest, ACountdownCarriesAFullHourAndCountsABegunMinuteAsWhole) {
    StartAsRegular();
    SwitchLanguage("EN");
    // Seconds are rounded up to a whole minute before the hours are split off. One second short of
    // 12 h therefore still reads 12 h 0 min and never 11 h 60 min, while 61 seconds short reads 11
    // h 59 min.
    const std::pair<TimeSpan, const char*> cases[]{
        {TimeSpan::FromHours(12), "12 h 0 min"},
        {TimeSpan::FromHours(12) - TimeSpan::FromSeconds(1), "12 h 0 min"},
        {TimeSpan::FromHours(12) - TimeSpan::FromSeconds(61), "11 h 59 min"},
        {TimeSpan::FromMinutes(170), "2 h 50 min"},
        {TimeSpan::FromMinutes(60), "1 h 0 min"},
        {TimeSpan::FromSeconds(59), "0 h 1 min"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(CountdownText(left), text);

    SwitchLanguage("FA");
    EXPECT_EQ(CountdownText(TimeSpan::FromHours(5)), InDisplayOrder("ﻪﻘﯿﻗﺩ 0 و ﺖﻋﺎﺳ 5"));
}

TEST_F(FreeRewardsTest, ThreePowerVideosStartTheirOwnWaitAndLeaveTheDailyRewardAlone) {
    StartAsRegular();
    // The daily reward's timer gets a head start of 20 hours. Eleven hours after the videos it is
    // over, while the power videos still wait until their twelfth hour.
    MoveClock(20);
    const VideoCycle cycle = VideoCycle::FreePower();
    for (int video = 0; video < 3; ++video) {
        EXPECT_TRUE(cycle.IsAvailable());
        cycle.CountVideo();
    }
    MoveClock(11);
    EXPECT_FALSE(cycle.IsAvailable());
    EXPECT_TRUE(TimerTitled(timer::kDailyRewardTitle).IsOver());
    MoveClock(1.1);
    EXPECT_TRUE(cycle.IsAvailable());
}

TEST_F(FreeRewardsTest, AVideoEarnsOneBoxOrSpinWhichWaitsUntilItIsUsed) {
    struct Prize {
        const char *button, *screen;
        int DataStorage::*pending;
        double hours;
    };
    StartAsRegular();
    for (const auto& [button, screen, pending, hours] :
         {Prize{"Btn_RandomReward", "RandomBoxUI", &DataStorage::m_RandomReward, 4},
          Prize{"Btn_RewardWheel", "RewardWheelUI", &DataStorage::m_RewardWheelCount, 6}}) {
        SCOPED_TRACE(button);
        for (const char* tap : {"BtnShowRewardsPanel", button, "BtnClick:watchvideo"}) Tap(tap);
        EXPECT_TRUE(m_Driver->IsShown(screen));

        Start();
        EXPECT_EQ(Storage().*pending, 1);
        // A prize still waiting opens its screen at once, with no second video.
        for (const char* tap : {"BtnShowRewardsPanel", button}) Tap(tap);
        EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuUI", screen}));

        // Using up the prize lets the wait show on the button, because a waiting prize keeps the
        // button open. For the box it is still closed after 3.9 hours and open after 4.1.
        Storage().*pending = 0;
        ReopenHub();
        MoveClock(hours - 0.1);
        EXPECT_FALSE(IsEnabled(button));
        MoveClock(0.2);
        EXPECT_TRUE(IsEnabled(button));
    }
}

TEST_F(FreeRewardsTest, OnAPhoneEachVideoPaysItsOwnPrizeAndOnlyOnceItIsWatched) {
    using Ads = ScriptedAdNetwork;
    m_Options.scriptedAds = true;
    m_Options.device.m_Platform = Platform::Android;
    StartAsRegular();
    const auto prizes = [] {
        return std::array{Storage().VideoCountSeen, Storage().m_RandomReward, Storage().m_RewardWheelCount};
    };

    // Same order as the buttons below and the counts in prizes, so that prize indexes the count
    // each button should raise.
    std::array expected{0, 0, 0};
    for (int prize = 0; const char* button : {"Btn_FreeCoin", "Btn_RandomReward", "Btn_RewardWheel"}) {
        ReopenHub();
        for (const char* tap : {"BtnShowRewardsPanel", button, "BtnClick:watchvideo"}) Tap(tap);
        // Comparing after every step shows that nothing is paid when the video is loaded or
        // opened, and nothing is paid again when it closes.
        for (const auto step : {&Ads::Respond, &Ads::Open, &Ads::Reward, &Ads::Close}) {
            (m_Driver->Ads().*step)();
            m_Driver->Wait(0.1f);
            if (step == &Ads::Reward) ++expected.at(prize++);
            EXPECT_EQ(prizes(), expected) << button;
        }
    }
}

}  // namespace
}  // namespace pelmora::test
