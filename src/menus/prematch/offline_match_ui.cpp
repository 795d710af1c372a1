/*
 * Runs the last screen before an offline match: it shows both sides, starts the match once the
 * powers are settled, and leads back to the screen that belongs to the match mode. The start
 * button and Proceed, which follows the power offer, both end in StartMatch.
 */
#include "menus/prematch/offline_match_ui.h"

#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// The screen that a match of that mode is started from.
const char* ScreenBefore(MatchModes mode) {
    switch (mode) {
        case MatchModes::Friendly: return "MainMenuUI";
        case MatchModes::OfflineCup: return "OfflineCupUI";
        case MatchModes::IranCup: return "IranCupUI";
        case MatchModes::EnglishCup: return "EnglishCupUI";
        case MatchModes::AsiaCup: return "AsiaCupUI";
        case MatchModes::EuroCup: return "EuroCupUI";
        case MatchModes::None: break;
    }
    // Null makes BtnExit stay on this screen.
    return nullptr;
}

}  // namespace

void OfflineMatchUI::OnFirstFrame() {
    ShowPlayer();
    FoundOpponent();
    SubscribeToPowerReward();
}

void OfflineMatchUI::BtnStartMatch() {
    if (RequirePowerChoice()) StartMatch();
    SoundGallery::PlaySound("pop1");
}

bool OfflineMatchUI::StartMatch() {
    m_GameplayData.m_FieldNum = m_DataStorage.m_FieldNumber;
    m_GameplayData.m_BallNum = m_DataStorage.m_BallNumber;
    m_GameplayData.m_WeatherNum = m_DataStorage.m_WeatherNumber;
    LoadScene(kMatchScene);
    return true;
}

void OfflineMatchUI::BtnExit() {
    const char* screen = ScreenBefore(m_GameplayData.m_MatchMode);
    // This screen is removed only after the other has opened, so a failure does not leave the
    // player with nothing on show.
    if (screen && UISystem::ShowUI(screen)) UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
