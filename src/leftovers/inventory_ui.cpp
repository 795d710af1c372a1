/*
 * Handles the taps of the inventory screens, most of which play a sound and lead elsewhere. Both
 * ShowStore methods share RedirectToStore, which prefers the tab bar and opens the shop as a
 * screen only when that fails.
 */
#include "leftovers/inventory_ui.h"

#include "data/data_storage.h"
#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// Must equal the name that AddLeftoverTemplates gives the shop.
constexpr const char* kStore = "StoreUI";

// Reports true either way, whether a tab was selected or the shop was opened.
bool RedirectToStore() {
    if (!SelectShopTabInTabBar(shop_tab::kKits)) {
        OpenShop(shop_tab::kKits, kStore);
        SoundGallery::PlaySound("button32");
    }
    return true;
}

}  // namespace

void InventoryUI::BtnFieldPanel() {
    SoundGallery::PlaySound("button32");
}

void InventoryUI::BtnAddCoin() {
    OpenShop(shop_tab::kKits, kStore);
}

void InventoryUI::BtnClose() {
    UISystem::ShowOnly("MainMenuUI");
    SoundGallery::PlaySound("button32");
}

void ItemsPanel::OnFirstFrame() {
    constexpr Vec3 kOutOfSight{0, 10000, 0};
    // Hides only the window; this component sits on the screen's root and stays active.
    m_MainItemPanel->SetActive(false);
    m_ItemTitles.clear();
    m_ItemNum = 0;
    Log("is reading");
    m_ItemSelectBack->Owner().position = kOutOfSight;
}

bool ItemsPanel::ShowStore() {
    return RedirectToStore();
}

void ItemsPanel::CreateUpgradeParticle() {
    constexpr float kSeconds = 3;
    // Made under the item's picture, so it moves with it.
    Instantiate(m_UpgradeParticle, "UpgradeParticle", m_MainItemPanelImage->Owner()).DestroyAfter(kSeconds);
    SoundGallery::PlaySound("Coin1");
}

bool ItemUpgradeBar::ShowStore() {
    return RedirectToStore();
}

void TimePanel::OnFirstFrame() {
    Shared<DataStorage>().SaveData();
}

void TimePanel::BtnClose() {
    SoundGallery::PlaySound("button32");
    SetActive(false);
}

Routine Tutorial_Inventory::Co_Tutorial() {
    co_await Seconds(1);
}

}  // namespace pelmora
