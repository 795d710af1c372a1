#pragma once

#include "data/contents.h"
#include "match/team/team_control.h"

namespace pelmora {

/// Builds and dresses the three footballers of a side. The numbers index the catalogue; accessory 0 is none.
class TeamCreator final : public Component {
public:
    static inline Handle<TeamCreator> m_Main;

    int m_KitNum = 0;
    SquadNumbers m_PlayerNums{};
    int m_GloveNum = 0, m_ShoeNum = 0, m_ArmNum = 0, m_WrestNum = 0;
    TemplateName m_PlayerPrefab = "Footballer";

    Squad CreateTeam() const;
    SoccerPlayer& CreatePlayer(int num) const;

private:
    void OnCreate() override { m_Main = this; }

    Contents& m_Content = Shared<Contents>();
};

}  // namespace pelmora
