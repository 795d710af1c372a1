/*
 * Ties the competition cards to the shared competitions and to the panels that start them. The
 * layout code fills the handles and cards, and both frame hooks then refresh the cards from the
 * competitions themselves. The screen holds references and no progress of its own, so removing it
 * loses no run.
 */
#pragma once

#include "competitions/rules/league_collection.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// The five competitions, each with how it stands, and the team picks that start three of them.
class LeaguesUI final : public Component {
public:
    // Pairs a competition with the widgets that show its state. The pointer is not owned; the
    // competition must outlive the card.
    struct Card {
        const LeagueControl* competition;
        Handle<Label> state;
        Handle<Object> lock;
    };

    std::vector<Card> m_Cards;
    Handle<Object> m_UnlockCupPanel, m_IranLeagueTeamPanel, m_EnglishLeagueTeamPanel, m_EuroCupTeamPanel;
    KnockoutCup& m_OfflineCup = Shared<LeagueCollection>().m_League_OfflineCup;
    KnockoutCup& m_OfflineAsiaCupControl = Shared<LeagueCollection>().m_Asia_OfflineCup;
    RoundRobinLeague& m_OfflineIranCupControl = Shared<LeagueCollection>().m_IranCup;
    RoundRobinLeague& m_OfflineEnglishCupControl = Shared<LeagueCollection>().m_EnglishCup;
    KnockoutCup& m_OfflineEuroCupControl = Shared<LeagueCollection>().m_EuroCup;

    void BtnOfflineCup();
    void BtnAsiaCup();
    void BtnIranCup() { ResumeOrPick(m_OfflineIranCupControl, *m_IranLeagueTeamPanel); }
    void BtnEnglishCup() { ResumeOrPick(m_OfflineEnglishCupControl, *m_EnglishLeagueTeamPanel); }
    void BtnEuroCup() { ResumeOrPick(m_OfflineEuroCupControl, *m_EuroCupTeamPanel); }
    void BtnBack();

    // Goes straight to the team pick without looking at m_HaveSavedData, unlike BtnIranCup, which
    // resumes a saved run.
    void StartIranCup() { m_IranLeagueTeamPanel->SetActive(true); }
    void StartEnglishCup() { m_EnglishLeagueTeamPanel->SetActive(true); }
    void BtnIranTeam(int team) { StartLeague(m_OfflineIranCupControl, team); }
    void BtnEnglishTeam(int team) { StartLeague(m_OfflineEnglishCupControl, team); }
    void BtnEuroCupTeam(int pick);
    void BtnCloseTeamPanel();

private:
    void OnFirstFrame() override { ShowStates(); }
    /// A cup can be unlocked while the cards are on show.
    void OnLateFrame() override { ShowStates(); }

    void ShowStates();
    // Takes the base class, so it serves leagues and cups alike.
    static void ResumeOrPick(LeagueControl& competition, Object& teamPanel);
    static void StartLeague(RoundRobinLeague& league, int team);
};

void BuildLeaguesUI(Object& root);

}  // namespace pelmora
