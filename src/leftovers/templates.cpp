#include "leftovers/templates.h"

#include "leftovers/corn_bar_panel.h"
#include "leftovers/inventory_ui.h"
#include "leftovers/probes.h"
#include "menus/shop/coin_shop_ui.h"

namespace pelmora {

void AddLeftoverTemplates(Templates& screens) {
    screens.Add("CornBarPanel", BuildCornBarPanel);
    screens.Add("TestUI_A", BuildTestUI_A);
    screens.Add("InventoryUI", BuildInventoryUI);
    screens.Add("TimePanel", BuildTimePanel);
    // The name by which the inventory knows the shop.
    screens.Add("StoreUI", BuildCoinShopUI);
}

}  // namespace pelmora
