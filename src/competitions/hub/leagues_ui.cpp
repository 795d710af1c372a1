/*
 * Shows how the competitions stand and carries out the taps on their cards. The two lockable cups
 * go through EnterCup, while the others resume a saved run or show a team pick. A pick sets the
 * player's team, starts the competition, which saves it, and opens it.
 */
#include "competitions/hub/leagues_ui.h"

#include "competitions/hub/unlock_cup_panel.h"
#include "competitions/screens/league_table_ui.h"
#include "data/sound_gallery.h"
#include "menus/squad/wear_kit.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

std::string StateOf(const LeagueControl& competition) {
    if (!competition.IsUnlocked()) return Localize("competition.locked");
    if (!competition.m_HaveSavedData) return Localize("competition.start");
    // IsWon() has to be asked before IsOver(), because a run that is over reads as lost here.
    if (competition.IsWon()) return Localize("competition.won");
    return competition.IsOver() ? Localize("competition.lost") : RoundName(competition);
}

}  // namespace

void LeaguesUI::ShowStates() {
    for (const Card& card : m_Cards) {
        card.state->SetText(StateOf(*card.competition));
        card.lock->SetActive(!card.competition->IsUnlocked());
    }
}

void LeaguesUI::BtnOfflineCup() {
    EnterCup(m_OfflineCup, *m_UnlockCupPanel);
}

void LeaguesUI::BtnAsiaCup() {
    EnterCup(m_OfflineAsiaCupControl, *m_UnlockCupPanel);
}

void LeaguesUI::ResumeOrPick(LeagueControl& competition, Object& teamPanel) {
    if (competition.m_HaveSavedData) {
        OpenCompetition(competition);
    } else {
        teamPanel.SetActive(true);
    }
    SoundGallery::PlaySound("pop1");
}

void LeaguesUI::StartLeague(RoundRobinLeague& league, int team) {
    // Set before Start(), which saves this number with the new run.
    league.m_PlayerTeamID = team;
    TakeOverClub(league);
    league.Start();
    OpenCompetition(league);
}

void LeaguesUI::BtnEuroCupTeam(int pick) {
    const auto& nations = LeagueControl_EuroCup::kNations;
    KnockoutCup& cup = m_OfflineEuroCupControl;
    // The pick is a place in kNations, not a kit number: pick 1 gives kit 49. A pick outside the
    // list falls back on the kit the player wears.
    cup.m_PlayerTeamID = InList(pick, nations) ? nations[pick] : Shared<DataStorage>().m_KitNumber;
    WearKit(cup.m_PlayerTeamID);
    cup.Start();
    OpenCompetition(cup);
}

void LeaguesUI::BtnCloseTeamPanel() {
    for (const auto& panel : {m_IranLeagueTeamPanel, m_EnglishLeagueTeamPanel, m_EuroCupTeamPanel}) {
        panel->SetActive(false);
    }
}

void LeaguesUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora
