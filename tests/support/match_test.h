#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/scripted_player.h"
#include "match/ball/ball.h"
#include "match/controls/joystick.h"
#include "match/soccer_game_control.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// The whole game, taken straight into the match scene. A fault caught by the engine fails the test.
class MatchTest : public testing::Test {
protected:
    void SetUp() override;
    ~MatchTest() override { EXPECT_EQ(FaultCount(), m_EarlierFaults); }

    /// Starts a new match, in place of any that is running.
    void OpenMatch(GameModes mode = GameModes::Singleplayer);
    /// The same, and waits for play to begin.
    void KickOff(GameModes mode = GameModes::Singleplayer);
    /// Stands the field players on the far touch line, where they stay, and lets nobody pick the ball up.
    static void ClearThePitch();
    void PutBallInGoal(int goal);

    void RunFrame() { m_Driver->Frame(); }
    void RunSeconds(float seconds) { m_Driver->Wait(seconds); }

    static GameplayData& Gameplay() { return Shared<GameplayData>(); }
    static SoccerGameControl& Match() { return *SoccerGameControl::m_Main; }
    static Ball& TheBall() { return *Ball::m_Main; }
    static SoccerPlayer& Player(int team, int number) { return *Match().m_Teams[team]->m_Players[number]; }
    static std::pair<int, int> Score() { return {Match().m_Teams[0]->m_Score, Match().m_Teams[1]->m_Score}; }

    /// Set it in a constructor.
    int m_FrameRate = 60;
    CapturedLog m_Log;
    TemporaryFolder m_Folder;
    std::optional<Driver> m_Driver;

private:
    int m_EarlierFaults = FaultCount();
};

}  // namespace pelmora::test
