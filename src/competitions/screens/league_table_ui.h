#pragma once

#include "competitions/screens/competition_ui.h"

namespace pelmora {

class LeagueTableRow final : public Component {
public:
    Handle<Image> m_TeamIcon, m_RowBackImage;
    Handle<Label> m_TeamName, m_TeamScore, m_TeamWins, m_TeamGoals;
    Picture m_PlayerRowBack;
};

/// A league's table, in the order of points.
class LeagueTableUI : public CompetitionUI {
public:
    std::array<Handle<LeagueTableRow>, RoundRobinLeague::kTeamCount> m_TableRows;
    /// One for each round; lit once it has been played.
    std::vector<Handle<Image>> m_RoundMarks;
    Handle<Object> m_Celebration;

    LeagueControl& Competition() const override { return m_LeagueControl; }

protected:
    explicit LeagueTableUI(RoundRobinLeague& league) : m_LeagueControl(league) {}

private:
    void ShowStandings() override;
    std::string DescribeLoss() const override;
    void FieldOwnSide() override;
    ComputerSide NextOpponent() const override;

    RoundRobinLeague& m_LeagueControl;
};

class IranCupUI final : public LeagueTableUI {
public:
    IranCupUI() : LeagueTableUI(Shared<LeagueCollection>().m_IranCup) {}
};

class EnglishCupUI final : public LeagueTableUI {
public:
    EnglishCupUI() : LeagueTableUI(Shared<LeagueCollection>().m_EnglishCup) {}
};

/// Makes the club that the player leads in that league, with its own footballers, his side.
void TakeOverClub(const RoundRobinLeague& league);

void BuildLeagueTable(LeagueTableUI& ui);

}  // namespace pelmora
