#pragma once

#include <array>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// Sells the single-use powers for coins, and gives them for a video.
class PowersVideoUI final : public Component {
public:
    static constexpr int kPrice = 1500;

    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
    GameplayData& m_GameplayData = Shared<GameplayData>();

    /// The power shown and sold.
    int m_PowerNum = 0;
    std::array<Handle<Image>, power::kCount> m_PassImages;
    std::array<Handle<Label>, power::kCount> m_SheepText, m_PowerCounts;
    /// The power's name, and a line beneath it that stays hidden.
    std::array<Handle<Label>, 2> m_PassTexts;
    std::array<Handle<Button>, power::kCount> m_PowerButtons;
    Handle<Button> m_PowerVideoBtn;
    Handle<Label> m_PowerVideoTxt;

    void BtnPowerPack(int num);
    void Btn_Buy();
    void Btn_Video();
    void BtnClose();
    void BtnAddCoinOnExitGame();
    void DisableButtons() {}

    bool ShowStore();
    bool HaltShowStore();
    void HandleGetFreePower();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowPower();
    void ShowVideoButton();
    void GivePower();
};

/// The id of the text that says what a power does.
inline std::string PowerHintId(int num) {
    return fmt::format("shop.power-{}", num);
}

void BuildPowersVideoUI(Object& root);

}  // namespace pelmora
