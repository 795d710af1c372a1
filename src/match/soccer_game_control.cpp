/*
 * Keeps the match clock, decides when a period is over and who won, and lets goals and results in
 * from the play or from the other phone. OnFrame advances the clock only in GameStates::Match; the
 * longer sequences run as routines that change that state. Once m_Ending is set, no new goal or
 * end sequence starts. Online, one phone announces the result and the other waits for it in
 * MatchEnd.
 */
#include "match/soccer_game_control.h"

#include <algorithm>

#include "data/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "match/match_peer.h"

namespace pelmora {
namespace {

constexpr float kRestartDelay = 1;

constexpr int kGridColumns = 120, kGridCell = 10;
// The upper limits stop one short of 600 and 300, so the farthest point still falls in column 1199
// / 10 = 119 and row 599 / 10 = 59 and not in a cell beyond the grid.
constexpr Vec2 kGridMin{-600, -300}, kGridMax{599, 299};

}  // namespace

void SoccerGameControl::OnFrame() {
    ReadDebugKeys();
    // Slow motion counts in real time, which goes on while the time scale is 0, so it has to be
    // held here as well.
    if (Pause) return;
    if (SlowMoActive) CountDownSlowMotion();
    if (m_GameState == GameStates::Match) CheckMatchEnd();
}

void SoccerGameControl::ReadDebugKeys() {
    // Online they would put the two phones out of step.
    if (!Shared<Settings>().debugKeys || m_GameplayData.IsOnline()) return;
    const Input& input = Shared<Input>();
    if (input.WasPressed(Key::Y)) m_Teams[1]->SetPlayersFreeze();
    if (input.WasPressed(Key::O)) EndPeriodWith(2, 0);
}

void SoccerGameControl::EndPeriodWith(int score0, int score1) {
    // Only fills the clock; the period itself ends through CheckMatchEnd, on the next frame that
    // runs in GameStates::Match without a pause.
    m_MatchTime = m_MatchMaxTime;
    m_Teams[0]->m_Score = score0;
    m_Teams[1]->m_Score = score1;
}

void SoccerGameControl::CountDownSlowMotion() {
    // Scaled time would stretch the effect by its own slowness: 2 seconds at a scale of 0.25 would
    // last 8.
    SlowMoTime -= RealDeltaTime();
    if (SlowMoTime > 0) return;
    SlowMoTime = 0;
    SlowMoActive = false;
    SetTimeScale(1);
}

void SoccerGameControl::CheckMatchEnd() {
    m_MatchTime += DeltaTime();
    if (m_MatchTime < m_MatchMaxTime) return;
    m_MatchTime = m_MatchMaxTime;
    // Leaving Match keeps this from running again next frame. At half-time the routine started
    // below replaces the state with HalfTime.
    m_GameState = GameStates::MatchEnd;

    const GameModes mode = m_GameplayData.m_GameMode;
    if (mode == GameModes::Multiplayer) {
        EndOnlinePeriod();
    } else if (mode == GameModes::Singleplayer && m_MatchHalfTimeNum == 0) {
        Run(Co_HandleHalfTime());
    } else if (mode != GameModes::None) {
        m_GameplayData.m_GameEndResult = ResultByScore();
        HandleGameEnd();
    }
}

// One phone decides: the leader's, or side 0's on a draw. The other waits for its word.
void SoccerGameControl::EndOnlinePeriod() {
    // At 2-1 side 0's phone sends "eg%0" and ends its match, while side 1's phone returns below
    // and stays in MatchEnd until TakePeerResult.
    const int result = ResultByScore();
    const int decider = result == GameplayData::kDraw ? 0 : result;
    if (decider != m_GameplayData.m_MyTeam) return;
    if (auto* peer = MatchPeer::Online()) peer->SendGameMessage(fmt::format("eg%{}", result));
    m_Announced = true;
    m_GameplayData.m_GameEndResult = result;
    HandleGameEnd();
}

int SoccerGameControl::ResultByScore() const {
    const int lead = m_Teams[0]->m_Score - m_Teams[1]->m_Score;
    return lead > 0 ? 0 : lead < 0 ? 1 : GameplayData::kDraw;
}

void SoccerGameControl::HandleGoalTrigger(int goalNum) {
    if (m_GameState != GameStates::Match) return;
    // Compared with the goal that team 0 defends now, because the teams change ends: goal 0 counts
    // for team 1 in the first half and for team 0 in the second.
    const int team = m_Goals.at(goalNum) == m_Teams[0]->m_TeamGoal ? 1 : 0;
    if (team == m_GameplayData.m_MyTeam) m_Content.m_Achievements[achievement::kGoals].AddCount();
    HandleScore(team);
    if (auto* peer = MatchPeer::Online()) peer->SendScoreMessage(team);
}

void SoccerGameControl::HandleScore(int team) {
    if (!m_Ending) Run(Co_HandleScore(team));
}

bool SoccerGameControl::TakePeerGoal(int team) {
    const bool waitingForResult = m_GameState == GameStates::MatchEnd && !m_Ending;
    // Each phone answers for its own side's goals, so a report about them is refused, as is one
    // that comes during a goal sequence.
    if (team == m_GameplayData.m_MyTeam || !(m_GameState == GameStates::Match || waitingForResult)) return false;
    if (m_GameState == GameStates::Match) {
        HandleScore(team);
    } else if (!std::exchange(m_LateGoalTaken, true)) {
        // Play is over, so the goal only changes the score; the flag makes a second late one
        // return false.
        CountGoal(team);
    } else {
        return false;
    }
    return true;
}

void SoccerGameControl::TakePeerResult(int result) {
    TeamControl& own = OwnTeam();
    const int other = own.m_OtherTeam->m_Score;
    // With 3-2 on this phone, a draw lowers the own score to 2 and a defeat lowers it to 1.
    // Against 0 a defeat leaves the score alone, as it cannot go below zero. A win changes
    // nothing.
    if (result == GameplayData::kDraw) own.m_Score = std::min(own.m_Score, other);
    if (result == 1 - m_GameplayData.m_MyTeam && other > 0) own.m_Score = std::min(own.m_Score, other - 1);
    m_GameplayData.m_GameEndResult = result;
    HandleGameEnd();
}

bool SoccerGameControl::AwaitsWordOfSideZero() const {
    return m_Announced && !m_Settled && m_GameplayData.m_MyTeam == 1 && !m_GameplayData.m_IsClanMatch;
}

void SoccerGameControl::HandleGameEnd() {
    if (std::exchange(m_Ending, true)) return;
    // A kick-off or goal sequence left running would start play again.
    StopRoutines();
    Run(Co_HandleGameEnd());
}

void SoccerGameControl::Abandon() {
    // Set before anything else stops, so that a later HandleGameEnd or goal finds the match
    // already ending and does nothing.
    m_Ending = true;
    m_GameState = GameStates::MatchEnd;
    StopRoutines();
    StopPlay();
}

void SoccerGameControl::ContinueHalfTime() {
    // The state stays HalfTime until play starts, so two calls can both get through; the routine
    // checks again after its wait.
    if (m_GameState == GameStates::HalfTime) Run(Co_ContinueHalfTime());
}

bool SoccerGameControl::IsInSequence() const {
    return m_Ending || m_GameState == GameStates::Goal || m_GameState == GameStates::HalfTime;
}

void SoccerGameControl::SetMatchSpeed(float scale) const {
    if (!Pause) SetTimeScale(scale);
}

void SoccerGameControl::RestartLevel() {
    After(kRestartDelay, &SoccerGameControl::LoadLevelDelayed);
}

void SoccerGameControl::LoadLevelDelayed() {
    LoadScene(Shared<Scene>().Name());
}

int SoccerGameControl::PosToGrid(Vec3 position) {
    // A position off the pitch gets the nearest edge cell. (5, 12) becomes the offset (605, 312),
    // so column 60, row 31 and cell 60 + 120 * 31 = 3780; GridToPos turns that into (0, 10).
    const Vec2 offset = glm::clamp(Vec2(position), kGridMin, kGridMax) - kGridMin;
    return static_cast<int>(offset.x) / kGridCell + kGridColumns * (static_cast<int>(offset.y) / kGridCell);
}

Vec3 SoccerGameControl::GridToPos(int cell) {
    const int column = cell % kGridColumns, row = cell / kGridColumns;
    return {kGridMin + Vec2(column * kGridCell, row * kGridCell), 0};
}

}  // namespace pelmora
