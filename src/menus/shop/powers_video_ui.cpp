/*
 * Offers the powers one at a time, for coins or for a video; both ways end in GivePower. The
 * video's callback merely counts the video and raises m_CheckReward, and the next OnFrame hands
 * out the power. Leaving for coins goes through HaltShowStore, which raises m_PowerIngameUIButton
 * and loads the menu scene. That flag then changes how buying, going to the store and closing
 * behave.
 */
#include "menus/shop/powers_video_ui.h"

#include "ads/rewarded_video.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "engine/text/unicode.h"
#include "menus/free_rewards/free_rewards.h"
#include "menus/shop/open_shop.h"
#include "menus/shop/purchase.h"
#include "ui/kit/widget.h"
#include "ui/localization/offers.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kPowerIsYoursText = 14;
constexpr Message kTooFewCoins{2, 7}, kStillTooFewCoins{20, 7}, kLeavingForCoins{19, 14};

}  // namespace

void PowersVideoUI::OnFirstFrame() {
    ShowPower();
    m_PassTexts[1]->SetActive(false);
    SubscribeToVideo(placement::kPowers, {*this, &PowersVideoUI::HandleGetFreePower});
}

void PowersVideoUI::OnFrame() {
    // The flag is read and cleared in one step, so one raising of it gives one power.
    if (std::exchange(m_GameplayData.m_CheckReward, false)) GivePower();
    ShowVideoButton();
    for (int num = 0; num < power::kCount; ++num) m_PowerCounts[num]->SetNumber(m_DataStorage.PowerCounts[num]);
}

void PowersVideoUI::BtnPowerPack(int num) {
    // Set before ShowPower, which reads it. GivePower uses the same number, so the power on show
    // is the one that is given.
    m_PowerNum = num;
    ShowPower();
    SoundGallery::PlaySound("button32");
}

void PowersVideoUI::ShowPower() {
    // `at` throws on a number outside the catalogue, before any picture has been switched.
    m_PassTexts[0]->SetText(TitleOf(m_Contents.m_Powers.at(m_PowerNum)));
    for (int num = 0; num < power::kCount; ++num) {
        const bool shown = num == m_PowerNum;
        m_PassImages[num]->SetActive(shown);
        m_SheepText[num]->SetActive(shown);
        m_PowerButtons[num]->picture = PictureOf(shown ? Surface::ChosenCard : Surface::Card);
    }
}

void PowersVideoUI::ShowVideoButton() {
    const VideoCycle cycle = VideoCycle::FreePower();
    const bool available = cycle.IsAvailable();
    m_PowerVideoBtn->interactable = available;
    UISystem::FindImage(m_PowerVideoBtn->Owner(), "img-video")->SetActive(available);
    UISystem::FindImage(m_PowerVideoBtn->Owner(), "img-time")->SetActive(!available);
    m_PowerVideoTxt->SetText(
        available ? InLanguage(InDisplayOrder("ﻦﯿﺒﺑ ﻩﺎﺗﻮﮐ ﻮﯾﺪﯾﻭ"), Localize(OfferTextId("common.watch-video")))
                  : cycle.Countdown());
}

void PowersVideoUI::GivePower() {
    ++m_DataStorage.PowerCounts.at(m_PowerNum);
    // The new count is saved before the message appears, so it does not depend on the message
    // being closed.
    m_DataStorage.SaveData();
    UISystem::ShowMessage_C("UIMessage_C", UIMessage_C::kConfirm, MessageText(kPowerIsYoursText),
                            m_Contents.m_Powers.at(m_PowerNum).m_Icon);
}

// Gives the power if the price can be paid, and otherwise offers the way to the store. If
// m_PowerIngameUIButton was set, it is cleared, time runs at normal speed again and the other
// message appears. A yes then finds the flag down, so ShowStore leaves at once without asking a
// second time.
void PowersVideoUI::Btn_Buy() {
    if (Pay({Currency::Coins, kPrice})) {
        GivePower();
    } else {
        const bool cameForCoins = std::exchange(m_GameplayData.m_PowerIngameUIButton, false);
        if (cameForCoins) SetTimeScale(1);
        auto& dialog = ShowDialog(UIMessage_C::kYesNo, cameForCoins ? kStillTooFewCoins : kTooFewCoins);
        dialog.f_Clicked_Yes = {*this, &PowersVideoUI::ShowStore};
    }
    SoundGallery::PlaySound("button32");
}

void PowersVideoUI::Btn_Video() {
    if (RequireInternet()) RequestVideo(placement::kPowers, {*this, &PowersVideoUI::HandleGetFreePower});
}

void PowersVideoUI::HandleGetFreePower() {
    // The video counts towards the cycle at once, even though the power follows in OnFrame.
    VideoCycle::FreePower().CountVideo();
    m_GameplayData.m_CheckReward = true;
}

bool PowersVideoUI::ShowStore() {
    if (m_GameplayData.m_PowerIngameUIButton) {
        BtnAddCoinOnExitGame();
    } else {
        HaltShowStore();
    }
    return true;
}

// With the flag up, the player must confirm before the scene is left; with it down, the menu loads
// straight away.
void PowersVideoUI::BtnAddCoinOnExitGame() {
    if (m_GameplayData.m_PowerIngameUIButton) {
        ShowDialog(UIMessage_C::kConfirm, kLeavingForCoins).f_Clicked_Yes = {*this, &PowersVideoUI::HaltShowStore};
    } else {
        HaltShowStore();
    }
    SoundGallery::PlaySound("button32");
}

bool PowersVideoUI::HaltShowStore() {
    // Raised before the scene changes, so that it is already set when the menu loads.
    m_GameplayData.m_PowerIngameUIButton = true;
    LoadScene(kMenuScene);
    return true;
}

void PowersVideoUI::BtnClose() {
    // The order of the tests matters: while m_PowerIngameUIButton is up, m_PowerInStoreUI is not
    // touched and keeps its value for a later close. Without a tab bar the selection does nothing,
    // and the screen closes all the same.
    if (!m_GameplayData.m_PowerIngameUIButton && std::exchange(m_GameplayData.m_PowerInStoreUI, false)) {
        SelectShopTabInTabBar(shop_tab::kCoins);
    }
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

}  // namespace pelmora
