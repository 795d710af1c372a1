/*
 * Opens the competition screens from the hub and finds the way back after a match. A flag in the
 * gameplay data tells which competition the match belonged to, and a table pairs each flag with
 * its screen.
 */
#include "competitions/hub/unlock_cup_panel.h"
#include "data/sound_gallery.h"
#include "menus/hub/main_menu_ui.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// The flag is a pointer to a member, so one loop can read and clear any of them.
struct Return {
    bool GameplayData::*flag;
    const char* screen;
};

constexpr std::array kReturns{Return{&GameplayData::m_PlayerOfflineCupMatch, "OfflineCupUI"},
                              Return{&GameplayData::m_PlayerAsiaCupMatch, "AsiaCupUI"},
                              Return{&GameplayData::m_PlayerIranCupMatch, "IranCupUI"},
                              Return{&GameplayData::m_PlayerEnglishCupMatch, "EnglishCupUI"},
                              Return{&GameplayData::m_PlayerEuroCupMatch, "EuroCupUI"},
                              Return{&GameplayData::m_IsClanMatch, "RozedeFightMainUI"}};

}  // namespace

void MainMenuUI::ReturnToCompetition(const std::vector<Handle<Object>>& popUps) {
    for (const auto& [flag, screen] : kReturns) {
        // Exchange clears the flag as it reads it, so the same match doesn't bring the player back
        // twice. The loop ends at the first flag set, so the table's order decides if there are
        // several.
        if (!std::exchange(m_GameplayData.*flag, false)) continue;
        LeaveFor(screen, popUps);
        SoundGallery::PlaySound("pop1");
        return;
    }
}

void MainMenuUI::BtnLeagues() {
    LeaveFor("LeaguesUI");
}

void MainMenuUI::BtnOfflineCup() {
    EnterCup(Shared<LeagueCollection>().m_League_OfflineCup, *m_UnlockCupPanel);
}

void MainMenuUI::BtnDailyCup() {
    if (RequireInternet()) UISystem::ShowUI("DailyCupUI");
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
