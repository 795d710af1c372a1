#include "menus/shop/open_shop.h"

#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

void OpenShop(int tab) {
    if (const Object* shop = UISystem::ShowOnly("CoinShopUI")) shop->Find<UITabControl>()->SelectTab(tab);
}

}  // namespace pelmora
