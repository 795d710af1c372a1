/*
 * Checks that ShowStore has two outcomes: beside an open tab bar the shop joins the screens, and
 * without one the store replaces them.
 */
#include "leftovers/inventory_ui.h"
#include "menus/shop/coin_shop_ui.h"
#include "menus/shop/open_shop.h"
#include "support/journey_test.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora::test {
namespace {

using Names = std::vector<std::string>;

using InventoryTest = JourneyTest;

// Needs an open shop; it serves for both the tab and the store.
int ShopTab() {
    return CoinShopUI::m_Current->Owner().Get<UITabControl>()->m_CurrentTab;
}

TEST_F(InventoryTest, TheItemPanelTurnsTheTabBarToTheShopOrElseOpensTheStore) {
    StartAsRegular();
    m_Driver->Open("MainMenuTabsUI");
    m_Driver->Open("InventoryUI");
    ItemsPanel::Current()->ShowStore();
    EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuTabsUI", "InventoryUI", "CoinShopUI"}));
    EXPECT_EQ(ShopTab(), shop_tab::kKits);

    // This takes the tab bar away, so the same call must now choose the other way.
    UISystem::ShowOnly("InventoryUI");
    m_Driver->Wait(0.4f);
    ItemsPanel::Current()->ShowStore();
    EXPECT_EQ(m_Driver->Screens(), Names{"StoreUI"});
    EXPECT_EQ(ShopTab(), shop_tab::kKits);
    m_Driver->Wait(0.4f);
    m_Driver->Tap("BtnClose");
    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
}

}  // namespace
}  // namespace pelmora::test
