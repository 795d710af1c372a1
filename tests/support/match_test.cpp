/*
 * Drives a match to a known state for tests. SetUp creates the driver, OpenMatch enters the scene
 * in a given mode, and KickOff also waits until play is on. The other two methods then arrange
 * players and ball directly.
 */
#include "support/match_test.h"

#include "match/ai/ai_control.h"
#include "support/seeded_match.h"

namespace pelmora::test {

void MatchTest::SetUp() {
    m_Driver.emplace(OfflineOptions(m_Folder.Path(), 1, m_FrameRate));
}

void MatchTest::OpenMatch(GameModes mode) {
    Gameplay().m_GameMode = mode;
    EnterMatchScene(*m_Driver);
}

void MatchTest::KickOff(GameModes mode) {
    OpenMatch(mode);
    ASSERT_TRUE(m_Driver->WaitFor([] { return Match().m_GameState == GameStates::Match; }));
}

void MatchTest::ClearThePitch() {
    float x = -150;
    for (const auto& player : Match().m_Players) {
        player->m_CanTackle = !player->IsGoalKeeper();
        player->m_CanGetBall = false;
        player->m_AIControl->m_DisableAI = true;
        // x grows only for field players, so they stand at -90, -30, 30 and so on, wherever the
        // keepers come in the list.
        if (!player->IsGoalKeeper()) player->Position() = player->m_TargetUpdatePos = Vec3(x += 60, 240, 0);
        player->m_AIControl->ResetJobs();
    }
}

void MatchTest::PutBallInGoal(int goal) {
    TheBall().Release();
    TheBall().Position() = TheBall().m_ClientTargetPosition = Vec3(goal == 0 ? -690 : 690, 0, 0);
    // One frame lets the game react to the ball's new place.
    RunFrame();
}

}  // namespace pelmora::test
