#pragma once

#include "competitions/rules/league_control.h"

namespace pelmora {

/// Eight sides and three rounds. Entries 2k and 2k + 1 of a round meet, and the winner is entry k of the next. A draw
/// takes the player through; the other ties are tossed for.
class KnockoutCup : public LeagueControl {
public:
    static constexpr int kTeamCount = 8, kRounds = 3;

    void CreateLeague() override;
    void CalculateNextMatch() override;
    void CalculateNextLevel() override;
    void HandleMatchEnd(MatchScores scores) override;

    int RoundCount() const override { return kRounds; }
    bool IsWon() const override { return m_Level == kRounds; }
    /// 0 is the quarter-final, 2 the final.
    LeagueTeams& Round(int level) { return *std::array{&m_Teams1, &m_Teams2, &m_Teams3}.at(level); }

protected:
    KnockoutCup(MatchModes type, std::string title, std::string logo, bool GameplayData::*returnFlag);

    /// Fills the quarter-final, one of whose entries is the player's.
    virtual void DrawTeams() = 0;
    /// The player and seven of the lowest team numbers but his kit's, in a random order.
    void DrawLowestTeams(int playerTeam);

private:
    bool RestoreRun() override;

    bool GameplayData::*m_ReturnFlag;
};

class LeagueControl_OfflineCup final : public KnockoutCup {
public:
    LeagueControl_OfflineCup();

private:
    void DrawTeams() override { DrawLowestTeams(m_DataStorage.m_KitNumber); }
};

/// The player always leads team 0.
class AsiaCupControl_OfflineCup final : public KnockoutCup {
public:
    AsiaCupControl_OfflineCup();

    const item::Kit& KitOf(const LeagueTeamData& team) const override;

private:
    void DrawTeams() override;

    /// The catalogue has eight Asian nations. The ninth plays in a club's colours, under its own name and flag.
    item::Kit m_LastNation;
};

/// m_PlayerTeamID is the kit of the nation that the player has picked.
class LeagueControl_EuroCup final : public KnockoutCup {
public:
    /// The nations' kits, in the order in which they are offered.
    static constexpr std::array kNations{33, 49, 48, 55, 34, 37, 53, 47, 44, 35, 41, 40,
                                         42, 46, 51, 36, 43, 56, 39, 50, 45, 52, 54, 38};

    LeagueControl_EuroCup();

private:
    void DrawTeams() override;
    bool IsValidTeam(const LeagueTeamData& team) const override;
};

}  // namespace pelmora
