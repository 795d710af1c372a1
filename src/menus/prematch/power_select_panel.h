#pragma once

#include <array>
#include <vector>

#include "data/data_storage.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// Chooses up to two of the player's powers for the next match, into DataStorage::PowerNums.
class PowerSelectPanel final : public Component {
public:
    std::array<int, 2> m_SelectedPowers{power::kNone, power::kNone};
    /// By power number; each has a child "img-frame" that marks it as chosen.
    std::vector<Handle<Image>> m_PowerButtons;
    std::vector<Handle<Label>> m_PowerCounts;
    /// The slot that took the last choice.
    int m_Last = 0;
    Callback<> m_OnLeaveForShop;

    /// A third choice replaces the older of the two.
    void BtnPower(int num);
    /// Leaves for the shop, which closes every open screen.
    void BtnAdd();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsChosen(int num) const { return m_SelectedPowers[0] == num || m_SelectedPowers[1] == num; }
    void PublishChoice();

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

/// The whole panel, about 730 by 230.
Widget AddPowerSelectPanel(Widget parent);

}  // namespace pelmora
