#include "data/sound_gallery.h"
#include "menus/hub/main_menu_ui.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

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

bool MainMenuUI::ReturnToCompetition() {
    for (const auto& [flag, screen] : kReturns) {
        if (!std::exchange(m_GameplayData.*flag, false)) continue;
        LeaveFor(screen);
        SoundGallery::PlaySound("pop1");
        return IsDestroyed();
    }
    return false;
}

void MainMenuUI::BtnLeagues() {
    LeaveFor("LeaguesUI");
}

void MainMenuUI::BtnOfflineCup() {
    if (m_DataStorage.m_UnlockCupByVideo || m_DataStorage.m_UnlockCupForEver) {
        LeaveFor("OfflineCupUI");
    } else {
        m_GameplayData.m_MatchMode = MatchModes::OfflineCup;
        if (m_UnlockCupPanel) m_UnlockCupPanel->SetActive(true);
    }
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnDailyCup() {
    if (RequireInternet()) UISystem::ShowUI("DailyCupUI");
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
