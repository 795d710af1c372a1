#pragma once

#include <string_view>

#include "data/prelude.h"

namespace pelmora {

namespace shop_tab {

inline constexpr int kCoins = 0, kGems = 1, kKits = 2, kPowers = 3;

}  // namespace shop_tab

/// Opens the shop on that tab in place of every open screen, the caller's included; closing it leads to the hub.
void OpenShop(int tab, std::string_view templateName = "CoinShopUI");

/// Turns the menu's tab bar to the shop, and the shop to that tab. False when there is no tab bar.
bool SelectShopTabInTabBar(int tab);

}  // namespace pelmora
