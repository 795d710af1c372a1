/*
 * Runs the shop screen. The late hook derives the free-coin button, its marks, the arrows and the
 * power counts afresh from the stored data, so the button handlers need not refresh them. A press
 * on the free pack requests a video, and the coins are granted only in the callback. The remaining
 * handlers lead to other screens.
 */
#include "menus/shop/coin_shop_ui.h"

#include "ads/rewarded_video.h"
#include "data/sound_gallery.h"
#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/text/unicode.h"
#include "menus/free_rewards/free_rewards.h"
#include "menus/hub/main_menu_ui.h"
#include "menus/shop/powers_video_ui.h"
#include "menus/squad/squad_ui.h"
#include "ui/localization/offers.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// How far from a list's end its arrow appears.
constexpr float kKitArrowMargin = 50, kWayArrowMargin = 20;
constexpr float kSecondsBetweenRequests = 3;
constexpr int kFreePack = 0;
constexpr Color kWatchedTint = Color::Grey(0.3f);

// For a range of 600 and a margin of 50, the back arrow shows above offset 50 and the next arrow
// below 550. A list with a range of 40 shows neither, since its offset would have to be above 50
// or below -10.
void ShowArrows(const ScrollView& list, const CoinShopUI::Arrows& arrows, float margin) {
    arrows[0]->SetActive(list.Offset() > margin);
    arrows[1]->SetActive(list.Offset() < list.Range() - margin);
}

// Chooses the kits before returning, so that a number then given to SelectKit refers to that list.
SquadUI& OpenKits() {
    auto& squad = *UISystem::ShowOnly("SquadUI")->Get<SquadUI>();
    squad.m_List = SquadUI::kKits;
    return squad;
}

}  // namespace

void CoinShopUI::OnCreate() {
    m_Current = this;
    SubscribeToVideo(placement::kFreeCoin, {*this, &CoinShopUI::HandleGetFreeCoin});
}

void CoinShopUI::OnLateFrame() {
    ShowFreeCoins();
    // A list that has just been shown does not know its length yet.
    Owner().Get<Canvas>()->LayOutIfDue();
    ShowArrows(*m_ScrollContent, m_ScrollArrows, kKitArrowMargin);
    ShowArrows(*m_ScrollContent2, m_ScrollArrows2, kWayArrowMargin);
    for (int num = 0; num < power::kCount; ++num) m_PowerCounts[num]->SetNumber(m_DataStorage.PowerCounts[num]);
}

void CoinShopUI::ShowFreeCoins() {
    const VideoCycle cycle = VideoCycle::FreeCoins();
    m_FreeCoinBtn->interactable = cycle.IsAvailable();
    m_FreeCoinTxt->SetText(m_FreeCoinBtn->interactable
                               ? InLanguage(InDisplayOrder("ﻮﺋﺪﯾﻭ ﯼﺎﺷﺎﻤﺗ"), Localize(OfferTextId("common.watch-video")))
                               : cycle.Countdown());
    // Marks are compared by their position: with two videos seen, marks 0 and 1 turn grey and the
    // others stay white.
    for (int video = 0; const auto& mark : m_FreeCoinMarks) {
        mark->color = video++ < m_DataStorage.VideoCountSeen ? kWatchedTint : kWhite;
    }
}

void CoinShopUI::BtnCoinPack(int pack) {
    SoundGallery::PlaySound("button32");
    if (pack != kFreePack || m_ClickedFreeCoin) return;
    // The flag that blocks repeated presses is set just when a request can go out on Android;
    // elsewhere RequestVideo is reached on each press.
    if (Shared<Device>().IsAndroid() && m_DataStorage.CheckInternet()) {
        m_ClickedFreeCoin = true;
        After(kSecondsBetweenRequests, &CoinShopUI::ResetClickFreeCoin);
    }
    RequestVideo(placement::kFreeCoin, {*this, &CoinShopUI::HandleGetFreeCoin}, NoticeLife::UntilClosed);
}

void CoinShopUI::HandleGetFreeCoin() {
    GrantFreeCoins();
}

// Achievements open through ShowUI, without closing the shop. Other ways replace it with the hub,
// where the wheel and the box also need the rewards panel opened.
void CoinShopUI::BtnEarn(int way) {
    if (way == kAchievements) {
        UISystem::ShowUI("AchievementsUI");
    } else {
        auto& hub = *UISystem::ShowOnly("MainMenuUI")->Get<MainMenuUI>();
        if (way == kWheel || way == kBox) hub.BtnShowRewardsPanel();
    }
    SoundGallery::PlaySound("pop1");
}

void CoinShopUI::BtnKits() {
    OpenKits();
    SoundGallery::PlaySound("pop1");
}

void CoinShopUI::BtnKit(int number) {
    OpenKits().SelectKit(number);
}

void CoinShopUI::BtnPower(int num) {
    UISystem::ShowUI("PowersVideoUI")->Get<PowersVideoUI>()->BtnPowerPack(num);
}

void CoinShopUI::BtnClose() {
    // Ends the three-second wait early, so a screen that is shown again takes the next press at
    // once.
    m_ClickedFreeCoin = false;
    UISystem::ShowOnly("MainMenuUI");
    SoundGallery::PlaySound("button32");
}

}  // namespace pelmora
