#pragma once

#include <functional>

#include "data/items.h"
#include "engine/scene/callback.h"

namespace pelmora {

enum class Currency { Coins, Gems };

struct Price {
    Currency currency;
    int amount;
};

inline Price InCoins(const ScriptableObjBase& item) {
    return {Currency::Coins, item.m_PriceInCoin};
}

inline Price InGems(const ScriptableObjBase& item) {
    return {Currency::Gems, item.m_PriceInGem};
}

inline constexpr int kItemXP = 20, kAccessoryXP = 10;

/// Takes the price from the balance, without saving. False, with nothing taken, when the balance is short.
bool Pay(Price price);

/// False when the balance is short, after asking whether to go to the shop; yes calls `showStore` with the tab.
bool RequireFunds(Price price, const Callback<int>& showStore);

/// The dialog that shows an item with its price and asks whether to buy it.
void ConfirmPurchase(const ScriptableObjBase& item, Picture picture, Price price, Callback<> buy);

/// Pays for an item, unlocks it, lets `putToUse` choose it, awards the experience and saves all that together.
/// False, with nothing changed, when the item is already owned or the balance is short.
bool Purchase(ScriptableObjBase& item, Price price, int experience, const std::function<void()>& putToUse = {});

}  // namespace pelmora
