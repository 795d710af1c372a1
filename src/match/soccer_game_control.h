#pragma once

#include <array>
#include <functional>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "data/rozede_player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/callback.h"
#include "match/footballer/soccer_player.h"
#include "match/pitch/goal.h"
#include "match/team/team_control.h"

namespace pelmora {

/// Runs one match: builds it on its first frame, keeps its clock and plays the sequences between spells of play.
class SoccerGameControl final : public Component {
public:
    static inline Handle<SoccerGameControl> m_Main;

    std::array<Handle<TeamControl>, 2> m_Teams;
    /// Team 0's three, then team 1's.
    std::array<Handle<SoccerPlayer>, 2 * kSquadSize> m_Players;
    bool SlowMoActive = false;
    float SlowMoTime = 0;  ///< real seconds
    bool Pause = false;
    GameStates m_GameState = GameStates::MatchStart;
    Handle<AudioSource> m_GoalSound;
    float m_MatchTime = 0;
    float m_MatchMaxTime = 5;
    int m_MatchHalfTimeNum = 0;
    std::array<Handle<Goal>, 2> m_Goals;

    /// The points of a clan fight's first and second clan; raised on the one phone that has to report them.
    Event<int, int> m_OnClanMatchScore;
    /// The two scores of a competition match, the player's first; raised once, when he goes on from the end screen.
    Event<std::array<int, 2>> m_OnCompetitionResult;
    /// The player is done with the game server.
    Event<> m_OnHangUp;
    /// The nation that the player leads in the Asia cup, and the one he meets.
    std::function<const item::Kit&()> m_AsiaCupKit, m_AsiaCupRivalKit;

    void CheckMatchEnd();
    /// The ball has crossed the line of that goal.
    void HandleGoalTrigger(int goalNum);
    /// Plays the goal sequence of that team, unless the end sequence has begun.
    void HandleScore(int team);
    /// A goal that the other phone reports for its own side: one a goal sequence while play runs, and, while this
    /// phone waits for the result, the one that crossed the final whistle on the wire. None once the match has ended.
    bool TakePeerGoal(int team);
    /// Ends the match with the result that the other phone decided. Its word stands: the own side's last goals, which
    /// may have reached it after its end, give way where the scoreboard would say otherwise.
    void TakePeerResult(int result);
    /// This phone has announced its result as side 1, while side 0's phone announced its own: both thought they led
    /// when a last goal crossed the wire. Side 0's word is taken until the end screen opens.
    bool AwaitsWordOfSideZero() const;
    /// Starts the end sequence; it runs once however often it is asked for.
    void HandleGameEnd();
    /// Stops the match where it stands, for a player who walks out: no end screen follows and nothing is paid.
    void Abandon();
    void ContinueHalfTime();

    void PauseGame();
    void ResumeGame();
    void RestartLevel();

    /// Sets the time scale, unless the pause holds it.
    void SetMatchSpeed(float scale) const;
    /// Sets the score and runs the clock out, for trying what follows a period.
    void EndPeriodWith(int score0, int score1);

    /// A goal, half-time or end sequence is running, in which nobody gets control back.
    bool IsInSequence() const;
    TeamControl& OwnTeam() const { return *m_Teams.at(m_GameplayData.m_MyTeam); }

    /// The pitch as a grid of 120 by 60 cells, numbered row by row; a cell's position is its lower corner.
    static int PosToGrid(Vec3 position);
    static Vec3 GridToPos(int cell);

private:
    static constexpr float kHalfLength = 45, kPeriodLength = 60;

    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void PrepareTutorial();
    void CreatePitch();
    void CreateTeams();
    void CreateSquads();
    void ReportStart() const;

    void ReadDebugKeys();
    void CountDownSlowMotion();
    void EndOnlinePeriod();
    int ResultByScore() const;
    void LoadLevelDelayed();

    Routine Co_StartMatch();
    Routine Co_HandleHalfTime();
    Routine Co_ContinueHalfTime();
    Routine Co_HandleScore(int team);
    Routine Co_HandleGameEnd();

    void CountGoal(int team);
    void StopPlay();
    void StartPlay();
    void LineUp();
    void LockGoals(bool locked);
    void SettleClanMatch(bool forfeited);

    Contents& m_Content = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
    GameplayData& m_GameplayData = Shared<GameplayData>();
    OpponentData& m_OpponentData = Shared<OpponentData>();
    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
    bool m_Ending = false;
    bool m_LateGoalTaken = false, m_Announced = false, m_Settled = false;
};

}  // namespace pelmora
