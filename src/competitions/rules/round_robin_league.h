#pragma once

#include "competitions/rules/league_control.h"

namespace pelmora {

/// Six sides. The player, always the table's first entry, meets the others in turn while they play among themselves.
class RoundRobinLeague : public LeagueControl {
public:
    static constexpr int kTeamCount = 6;

    /// m_PlayerTeamID has to be set first.
    void CreateLeague() override;
    void CalculateNextMatch() override;
    void HandleMatchEnd(MatchScores scores) override;

    int RoundCount() const override { return kTeamCount - 1; }
    bool IsWon() const override { return m_Level == RoundCount() && m_TeamsSorted.front().m_PlayerTeam; }

protected:
    RoundRobinLeague(MatchModes type, std::string title, std::string logo, const std::array<int, kTeamCount>& kits);

private:
    bool RestoreRun() override;
};

class LeagueControl_IranCup final : public RoundRobinLeague {
public:
    LeagueControl_IranCup()
        : RoundRobinLeague(MatchModes::IranCup, "IranCup", "competitions/iran-league", {13, 14, 15, 16, 27, 28}) {}
};

class LeagueControl_EnglishCup final : public RoundRobinLeague {
public:
    LeagueControl_EnglishCup()
        : RoundRobinLeague(MatchModes::EnglishCup, "EnglishCup", "competitions/english-league",
                           {8, 17, 29, 30, 31, 32}) {}
};

}  // namespace pelmora
