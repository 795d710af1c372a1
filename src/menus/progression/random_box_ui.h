#pragma once

#include <array>

#include "data/data_storage.h"
#include "menus/progression/reward_pumpkin.h"

namespace pelmora {

/// Nine boxes, of which the player opens one. A chosen box is paid once, however the screen or the game is left.
class RandomBoxUI final : public Component {
public:
    std::array<Handle<RewardPumpkin_A>, Contents::kRewardBoxes> m_RewardPumpkins;
    std::array<RewardData, Contents::kRewardBoxes> m_Rewards = Shared<Contents>().m_BoxRewards;
    Handle<Object> m_Hint;
    int m_SelectedBoxNum = 0;
    bool m_IsSelected = false;

    void BtnBox(int num);
    void BtnClose();
    void Shufle();
    void GetReward();

private:
    void OnFirstFrame() override;
    void OnDisable() override { PayChosenBox(); }
    void OnQuit() override { PayChosenBox(); }

    Routine Co_LightBoxes();
    Routine Co_OpenBox();
    /// False when there is nothing left to pay.
    bool PayChosenBox();

    bool m_IsPaid = false;
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

void BuildRandomBoxUI(Object& root);

}  // namespace pelmora
