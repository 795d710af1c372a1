/*
 * Gives small panels their behaviour: bars follow their amounts, and buttons close their panels.
 */
#include "leftovers/panels.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "engine/canvas/button.h"

namespace pelmora {

void LifeBar::OnFrame() {
    // An amount below zero shows as an empty bar.
    Bar->fillAmount = std::max(Amount, 0.f);
}

// An unknown type throws, as at() checks the range.
LifeBar* LifeBarsUI::AddLifeBar(int type) {
    return Instantiate(LifeBarPrefab.at(type), "LifeBar", MainCanvas->Owner()).Get<LifeBar>();
}

void RewardMessageUI::BtnOk() {
    SoundGallery::PlaySound("button32");
    SetActive(false);
}

void ServerMessagePanel::BtnExit() {
    SetActive(false);
    SoundGallery::PlaySound("button32");
}

void Btn_Item::OnFirstFrame() {
    const Handle<Button> button = Owner().Get<Button>();
    // Copies the earlier handler before it is replaced below, so a click runs both, the earlier
    // one first.
    const auto click = [this, earlier = button->onClick] {
        earlier();
        BtnClicked();
    };
    button->onClick = {*this, click};
    Log("recieved level num{}", LevelNum);
}

}  // namespace pelmora
