/*
 * Tests the reward timers against a device clock that the tests move. A timer's start is stored as
 * text in the preferences, so time goes on counting while the game is closed. A scene has to run
 * for about a second before its timers can be judged.
 */
#include "data/time_control.h"

#include "support/saved_game_test.h"

namespace pelmora {
namespace {

class Timers : public test::SavedGameTest {
protected:
    static constexpr double kHour = 3600;

    // The timers are first judged one second into the scene, so the extra tenth takes it past that
    // moment.
    void StartScene() {
        AddTimeControl(SceneRoot());
        RunSeconds(1.1f);
    }
    void ComeBackAfter(double seconds) {
        // The clock moves before the restart, as if the time had passed with the game closed.
        m_Device->Advance(seconds);
        Restart();
        StartScene();
    }
    // Needs a started scene, and the reference must be fetched again after a restart.
    static TimeControlInstance& At(int position) { return *TimeControl::m_Main->m_TimeInstances.at(position); }
};

TEST_F(Timers, OneNeverStartedOrUnreadableIsReadyASecondIntoTheScene) {
    // Text in another date format counts as never started and is replaced by a readable time.
    Shared<Preferences>().SetText(timer::kRewardWheelTitle, "3/21/2026 10:05:00 PM");
    AddTimeControl(SceneRoot());
    RunSeconds(0.9f);
    EXPECT_FALSE(At(timer::kRandomBox).m_ReachedEnd);
    RunSeconds(0.2f);
    for (const auto& [title, instance] : TimeControl::m_Main->m_TimeList) {
        EXPECT_TRUE(instance->m_ReachedEnd) << title;
        EXPECT_EQ(Shared<Preferences>().GetText(title), "2026-03-11 12:00:00") << title;
    }
}

TEST_F(Timers, TheyRunOnWhileTheGameIsClosedForThePeriodsThatTheScreensPromise) {
    for (const auto& [position, hours] :
         {std::pair{timer::kFreeCoins, 12}, {timer::kFreePower, 12}, {timer::kDailyReward, 24}}) {
        ComeBackAfter(0);
        At(position).Reset();
        ComeBackAfter(hours * kHour - 60);
        EXPECT_FALSE(At(position).m_ReachedEnd);
        EXPECT_EQ(At(position).m_DeltaTime.Hours(), hours - 1);
        // A minute was left on coming back, and starting the scene used up 1.1 seconds of it.
        EXPECT_NEAR(At(position).TimeLeft().TotalSeconds(), 58.5, 1);
        ComeBackAfter(60);
        EXPECT_TRUE(At(position).m_ReachedEnd);
    }
}

TEST_F(Timers, AClockSetBackLengthensTheWaitButTakesNoReadyRewardAway) {
    StartScene();
    At(timer::kFreeCoins).Reset();
    ComeBackAfter(-48 * kHour);
    EXPECT_FALSE(At(timer::kFreeCoins).m_ReachedEnd);
    // The start now lies 48 hours ahead, so the 12 hours of the period grow to 60.
    EXPECT_NEAR(At(timer::kFreeCoins).TimeLeft().TotalHours(), 60, 0.01);

    // The first jump outlasts those 60 hours; the second goes back again and must not undo the
    // finished timer.
    for (const double jump : {61 * kHour, -61 * kHour}) {
        m_Device->Advance(jump);
        RunSeconds(kFrame);
        EXPECT_TRUE(At(timer::kFreeCoins).m_ReachedEnd);
        EXPECT_EQ(At(timer::kFreeCoins).TimeLeft(), TimeSpan());
    }
}

TEST_F(Timers, AnAutomaticOneAnnouncesEachPeriodAndCountsItsMinutesOnlyWithoutDays) {
    StartScene();
    TimeControlInstance& daily = At(timer::kDailyReward);
    // This timer has a period in days, so the minutes must be ignored. Thirty minutes alone would
    // end a period at each hourly step below.
    daily.m_MinutesCount = 30;
    daily.m_AutoReset = true;
    daily.Reset();
    int periods = 0;
    daily.OnTimeReached.Subscribe({daily, [&] { ++periods; }});
    for (int hour = 0; hour < 50; ++hour) {
        m_Device->Advance(kHour);
        RunSeconds(kFrame);
    }
    // The periods end at about 24 and 48 hours, and the third is still running at 50.
    EXPECT_EQ(periods, 2);
    EXPECT_FALSE(daily.m_ReachedEnd);
}

}  // namespace
}  // namespace pelmora
