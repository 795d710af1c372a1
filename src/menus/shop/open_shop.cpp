/*
 * Brings the shop to a given tab, either as a screen of its own or inside the menu's tab bar.
 */
#include "menus/shop/open_shop.h"

#include "menus/hub/main_menu_tabs_ui.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

void OpenShop(int tab, std::string_view templateName) {
    if (const Object* shop = UISystem::ShowOnly(templateName)) shop->Find<UITabControl>()->SelectTab(tab);
}

bool SelectShopTabInTabBar(int tab) {
    const auto bar = MainMenuTabsUI::m_Main;
    if (!bar || bar->IsDestroyed()) return false;
    bar->SelectTab(MainMenuTabsUI::kShopTab);
    auto* strip = bar->m_CurrentTabObject ? bar->m_CurrentTabObject->Find<UITabControl>() : nullptr;
    // A shop page without tabs is left as it is, and the call still returns true.
    if (strip) strip->SelectTab(tab);
    return true;
}

}  // namespace pelmora
