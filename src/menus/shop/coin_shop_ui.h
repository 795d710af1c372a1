#pragma once

#include <array>

#include "data/data_storage.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"

namespace pelmora {

/// The shop: free coins, the ways to earn gems, the kits and the powers. Open it with OpenShop.
class CoinShopUI final : public Component {
public:
    /// The ways to earn coins and gems that the shop points to.
    enum Way { kDailyReward, kAchievements, kWheel, kBox, kLevels, kMatches };
    /// Shown while a list can scroll back, and while it can scroll on.
    using Arrows = std::array<Handle<Image>, 2>;

    static inline Handle<CoinShopUI> m_Current;

    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();

    Handle<Button> m_FreeCoinBtn;
    Handle<Label> m_FreeCoinTxt;
    /// One for each video of a cycle, lit until it has been watched.
    std::vector<Handle<Image>> m_FreeCoinMarks;
    /// A video has just been requested.
    bool m_ClickedFreeCoin = false;

    /// The kits, and the ways to earn gems.
    Handle<ScrollView> m_ScrollContent, m_ScrollContent2;
    Arrows m_ScrollArrows, m_ScrollArrows2;
    std::array<Handle<Label>, power::kCount> m_PowerCounts;

    /// Pack 0, the only one, is the free one.
    void BtnCoinPack(int pack);
    void HandleGetFreeCoin();
    void ResetClickFreeCoin() { m_ClickedFreeCoin = false; }

    void BtnEarn(int way);
    /// Leads to the squad screen's kits.
    void BtnKits();
    void BtnKit(int number);
    void BtnPower(int num);
    void BtnClose();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void ShowFreeCoins();
};

void BuildCoinShopUI(Object& root);

}  // namespace pelmora
