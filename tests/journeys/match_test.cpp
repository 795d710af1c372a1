/*
 * Lets a scripted player win a practice match by touch on an Android device, then restarts and
 * checks the coins, experience, win and goals that were kept.
 */
#include "data/data_storage.h"
#include "driver/scripted_player.h"
#include "match/soccer_game_control.h"
#include "support/journey_test.h"

namespace pelmora::test {
namespace {

using MatchJourney = JourneyTest;

TEST_F(MatchJourney, APlayerBeatsTheComputerByTouchAndKeepsTheRewardsAfterARestart) {
    constexpr float kLongestHalf = 150;
    m_Options.device.m_Platform = Platform::Android;
    m_Options.device.m_Internet = false;
    StartAsRegular();
    m_Driver->Until("MainMenuUI");
    m_Driver->Tap("BtnOfflinePractice");
    m_Driver->Tap("BtnStartMatch");
    m_Driver->Tap("BtnClick:no");
    {
        // Its block ends with the match, so it is there for both halves but gone before the exit
        // button is tapped.
        const ScriptedPlayer player;
        m_Driver->Until("HalfTimeUI", kLongestHalf);
        m_Driver->Tap("BtnResume");
        m_Driver->Until("SoccerEndUI", kLongestHalf);
    }
    const TeamControl& own = SoccerGameControl::m_Main->OwnTeam();
    ASSERT_GT(own.m_Score, own.m_OtherTeam->m_Score);
    // Copied now, because the score is needed after the match has been left and the game
    // restarted.
    const int goals = own.m_Score;
    m_Driver->Tap("ExtiBtn");
    m_Driver->Until("MainMenuUI");

    Start();
    const auto& storage = Shared<DataStorage>();
    EXPECT_EQ(storage.Coin, DataStorage::kStartingCoins + 50);
    EXPECT_EQ(storage.m_PlayerXP, 8);
    EXPECT_EQ(storage.m_WinCount, 1);
    const AchievementData& scored = Shared<Contents>().m_Achievements[achievement::kGoals];
    // The counter stops at CounterMax: with a maximum of 3, five goals would read as 3.
    EXPECT_EQ(scored.Counter, std::min(goals, scored.CounterMax));
}

}  // namespace
}  // namespace pelmora::test
