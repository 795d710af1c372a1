/*
 * Fills the half-time window once, on its first frame, and leads both ways of resuming, with or
 * without a video, to ResumeGame().
 */
#include "match/screens/half_time_ui.h"

#include "ads/ad_callbacks.h"
#include "ads/tapsell_plus_control.h"
#include "engine/device/device.h"
#include "match/soccer_game_control.h"
#include "ui/ui_system.h"

namespace pelmora {

void HalfTimeUI::OnFirstFrame() {
    for (const int side : {0, 1}) {
        m_Scores[side]->SetNumber(ScoreOf(side));
        m_PlayerImages[side]->picture = AvatarOf(side);
        m_PlayerNames[side]->SetText(NameOf(side));
    }
}

void HalfTimeUI::BtnResume() {
    // Comes before the request, because the window may stay open until the callback, and a second
    // tap would ask again.
    m_ResumeBtn->interactable = false;
    if (Shared<Device>().IsAndroid() && AdsAreAvailable()) {
        TapsellPlusControl::m_Current->RequestInterstitialVideoAd({*this, &HalfTimeUI::ResumeGame});
    } else {
        ResumeGame();
    }
}

void HalfTimeUI::ResumeGame() {
    SoccerGameControl::m_Main->ContinueHalfTime();
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora
