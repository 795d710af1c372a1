#pragma once

#include "competitions/rules/league_collection.h"
#include "engine/canvas/label.h"
#include "menus/prematch/computer_match.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// What a table and a bracket share: the next match, the prize, and giving the run up.
class CompetitionUI : public Component {
public:
    /// The player's side and the next opponent.
    std::array<Handle<Image>, 2> TeamLogos;
    std::array<Handle<Label>, 2> TeamNames;
    Handle<Label> m_RoundText, m_LostText;
    Handle<Object> NextMatchBtn, GetRewardBtn, NewLeagueButton;
    Handle<Object> m_PairingPanel, GetRewardPanel, LostPanel;

    virtual LeagueControl& Competition() const = 0;

    void UpdateGraph();
    void BtnNext();
    void BtnReward();
    void BtnResetCup();
    void BtnBack();

protected:
    virtual void ShowStandings() = 0;
    virtual std::string DescribeLoss() const = 0;
    virtual void FieldOwnSide() {}
    virtual ComputerSide NextOpponent() const = 0;

    DataStorage& m_DataStorage = Shared<DataStorage>();

private:
    void OnFirstFrame() override;
    void LeaveFor(std::string_view screen);
};

/// Opens the competition's screen in place of all others.
void OpenCompetition(LeagueControl& competition);
/// The round that the player is in, in words.
std::string RoundName(const LeagueControl& competition);

/// The page with its bar of buttons; returns the room for the standings.
Widget BuildCompetitionPage(CompetitionUI& ui);

}  // namespace pelmora
