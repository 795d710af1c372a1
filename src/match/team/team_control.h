#pragma once

#include <array>

#include "data/gameplay_data.h"
#include "data/items.h"
#include "match/control_type.h"
#include "match/footballer/soccer_player.h"
#include "match/pitch/goal.h"

namespace pelmora {

/// The goalkeeper, then the two field players.
using Squad = std::array<Handle<SoccerPlayer>, kSquadSize>;

/// One side of a match: its footballers, who drives them, its score and which way it plays.
class TeamControl final : public Component {
public:
    Squad m_Players;
    ControlType m_ControlType = ControlType::Computer;
    /// The footballer that the touch controls drive.
    int m_ControlPlayerNum = 0;
    Handle<TeamControl> m_OtherTeam;
    /// The goal it defends.
    Handle<Goal> m_TeamGoal;
    int m_TeamNum = 0;
    int m_Score = 0;
    /// It has the ball and has not begun to kick it away.
    bool m_Attack = false;
    int m_AttackDirection = 1;
    Color m_TeamColor;
    int m_DataSendCounter = 0;
    const item::Kit* m_KitData = nullptr;
    /// What its field players wear; m_KitData gives its crest and name.
    const item::Kit* m_WornKit = nullptr;
    std::array<const item::Player*, kSquadSize> m_PlayerData{};

    void SetPlayersInitData();
    /// To the kick-off positions.
    void ResetPlayers();
    void DisableControls();
    void EnableControls();
    void ResetPlayersJobs();
    void SetPlayersSad();
    void SetPlayersCelebrate();
    void SetPlayersFreeze();

    void SetControlForPlayer(int num);
    void SetControlForOwner();
    void SetControlForClosest();
    void SetAIControl();
    void SetClientControl();

    void SendPositions() const;
    /// Each footballer's x and y and, in z, his facing.
    void UpdatePlayersPos(const std::array<Vec3, kSquadSize>& positions);

    bool IsLocal() const { return m_ControlType == ControlType::Touch; }
    /// One of its footballers has the ball, if only to kick it.
    bool HoldsBall() const;
    SoccerPlayer& ControlledPlayer() const { return *m_Players[m_ControlPlayerNum]; }
    /// The field player nearer to the point; footballer 1 on a tie.
    SoccerPlayer& NearestFieldPlayer(Vec3 point) const;
    Vec3 OwnGoal() const { return m_TeamGoal->Position(); }
    Vec3 AttackedGoal() const { return m_OtherTeam->OwnGoal(); }
    Vec3 KeeperPlace() const;
    /// Turns an offset written for a side that attacks towards +x the way this side plays.
    Vec3 Forwards(Vec2 offset) const { return {offset.x * static_cast<float>(m_AttackDirection), offset.y, 0}; }

private:
    void OnFirstFrame() override { m_Score = 0; }
    void OnFrame() override;

    void SetControlForAll(ControlType type);
    Routine Co_Freeze();

    GameplayData& m_GameplayData = Shared<GameplayData>();
};

}  // namespace pelmora
