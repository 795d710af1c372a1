/*
 * Sends the player into a cup that is open, or offers ways to open one that is not. The match mode
 * tells the panel which cup it is for. Two counted videos unlock the cup and start a run at once,
 * whereas paying coins unlocks it for good and closes the panel.
 */
#include "competitions/hub/unlock_cup_panel.h"

#include "ads/rewarded_video.h"
#include "competitions/screens/competition_ui.h"
#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "menus/shop/purchase.h"
#include "ui/localization/texts.h"

namespace pelmora {

void EnterCup(KnockoutCup& cup, Object& unlockPanel) {
    if (cup.IsUnlocked()) {
        OpenCompetition(cup);
    } else {
        // The panel finds its cup through m_MatchMode, so this comes before showing it; otherwise
        // it could show the other cup.
        Shared<GameplayData>().m_MatchMode = cup.m_LeagueType;
        unlockPanel.SetActive(true);
    }
    SoundGallery::PlaySound("pop1");
}

void UnlockCupPanel::OnEnable() {
    m_Emblem->picture = FindPicture(Cup().m_LeagueLogo);
    m_CupName->SetText(Localize(Cup().TitleId()));
}

void UnlockCupPanel::OnFirstFrame() {
    SubscribeToVideo(placement::kCupEnable, {*this, &UnlockCupPanel::SeenVideo});
    SubscribeToVideo(placement::kAsiaCupEnable, {*this, &UnlockCupPanel::SeenAsiaCupVideo});
}

void UnlockCupPanel::WatchVideo(bool& pressed) {
    pressed = true;
    RequestVideo(IsForAsiaCup() ? placement::kAsiaCupEnable : placement::kCupEnable,
                 {*this, [this] { CountVideo(Cup()); }});
}

void UnlockCupPanel::CountVideo(KnockoutCup& cup) {
    // The callback does not say which video ended, so the pressed flags tell. After the first,
    // button 2 replaces button 1 and the method returns; after the second, both flags are set and
    // the cup starts.
    if (WatchVideoBtn1) {
        m_BtnVideo1->SetActive(false);
        m_FirstVideoCheck->SetActive(true);
        m_BtnVideo2->SetActive(true);
    }
    if (WatchVideoBtn2) m_BtnVideo2->SetActive(false);
    if (!WatchVideoBtn1 || !WatchVideoBtn2) return;

    m_DataStorage.*cup.m_UnlockByVideo = true;
    cup.Start();
    m_DataStorage.SaveData();
    OpenCompetition(cup);
}

void UnlockCupPanel::BtnUnlockForEver() {
    constexpr Price kCost{Currency::Coins, kPrice};
    if (!RequireFunds(kCost, {*this, &UnlockCupPanel::ShowStore})) return;
    Pay(kCost);
    m_DataStorage.*Cup().m_UnlockForEver = true;
    m_DataStorage.SaveData();
    SetActive(false);
}

bool UnlockCupPanel::ShowStore(int tab) {
    SetActive(false);
    OpenShop(tab);
    return true;
}

}  // namespace pelmora
