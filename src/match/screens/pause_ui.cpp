/*
 * Handles the three buttons of the pause screen: resume, leave for the menu, or start again.
 * Leaving and retrying first pass GiveMatchUp, which latches m_Leaving, abandons the match and
 * restarts the clock, so one of them goes through once and the buttons then do nothing more.
 */
#include "match/screens/pause_ui.h"

#include "ads/tapsell_plus_control.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "match/screens/leaving.h"
#include "match/soccer_game_control.h"
#include "ui/ui_system.h"

namespace pelmora {

void PauseUI::BtnContinue() {
    if (m_Leaving) return;
    SoccerGameControl::m_Main->ResumeGame();
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

void PauseUI::BtnExit() {
    if (!GiveMatchUp()) return;
    LeaveMatch(InterstitialIsDue(), LoadMainMenuScene);
    // Read and cleared in one step, so the tutorial flag spares this exit the fee and does not
    // linger into the next match.
    if (!std::exchange(m_GameplayData.m_TutorialMod, false)) ChargeLeavingFee();
    SoundGallery::PlaySound("button32");
}

void PauseUI::BtnRetry() {
    if (!GiveMatchUp()) return;
    SoccerGameControl::m_Main->RestartLevel();
    if (InterstitialIsDue()) TapsellPlusControl::m_Current->RequestInterstitialBanner();
    SoundGallery::PlaySound("button32");
}

void PauseUI::LoadMainMenuScene() {
    LoadScene(kMenuScene);
}

bool PauseUI::GiveMatchUp() {
    if (std::exchange(m_Leaving, true)) return false;
    SoccerGameControl::m_Main->Abandon();
    // A stopped clock would hold back the deferred change of scene too.
    SetTimeScale(1);
    return true;
}

}  // namespace pelmora
