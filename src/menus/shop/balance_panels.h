#pragma once

#include "data/data_storage.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// A counter that leads to the shop.
class BalancePanel : public Component {
public:
    DataStorage& m_DataStorage = Shared<DataStorage>();

    void ShowCoinShopUI(int tab);
};

// Both count in the late hook, so that they show a reward in the frame in which it is paid.

class CoinPanel final : public BalancePanel {
public:
    Handle<Label> m_CoinCount;

private:
    void OnLateFrame() override { m_CoinCount->SetNumber(m_DataStorage.Coin); }
};

class GemPanel final : public BalancePanel {
public:
    Handle<Label> m_GemCount;

private:
    void OnLateFrame() override { m_GemCount->SetNumber(m_DataStorage.Gem); }
};

enum class Balances { LeadToShop, ShowOnly };

/// The coin and gem counters, side by side; returns their row.
Widget AddBalances(Widget parent, Balances kind = Balances::LeadToShop);

}  // namespace pelmora
