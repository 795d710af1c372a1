#pragma once

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "match/screens/match_sides.h"

namespace pelmora {

/// The HUD. It keeps nothing of its own: what it shows is read from the match every frame.
class SoccerInGameUI final : public Component {
public:
    static inline Handle<SoccerInGameUI> Current;

    /// Left and right; the sides change places at half time.
    PerSide<Label> m_ScoreTexts;
    PerSide<Image> m_PlayerImages, m_SideTiles;
    /// The footballer under the player's control.
    std::array<Handle<Image>, 1> m_TeamPlayerImages;
    std::array<Handle<Label>, 1> m_TeamPlayerNames;
    Handle<Image> m_BtnExit, m_BtnPause;
    Handle<Label> m_GameTime;
    std::array<Handle<Object>, 2> m_HalfTimeTexts;
    Handle<Object> m_ExitMessage;
    /// By slot.
    std::array<Handle<Image>, 2> m_PowerButtons, m_PowerButtonBacks, m_PowerImages;
    Handle<Object> m_PowerPanelBackImg, m_CurrentPowerPanel, m_ExtraTimePanel;
    Handle<Image> m_CurrentPowerImage;
    Handle<Label> m_CurrentPowerTitle;

    void ShowPower(int num) { Run(Co_ShowPower(num)); }

    void BtnPause();
    void BtnExit();
    /// Forfeits an online match.
    void Btn_ExitGameYes();
    void Btn_ExitGameNo();
    void BtnPower(int slot);
    static void BtnTestWin();
    static void BtnTestLose();
    static void LoadMainMenuScene();

private:
    void OnCreate() override;
    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;

    void ShowFootballer() const;
    void ShowSides() const;
    void ShowClock() const;
    void ShowPowerSlots() const;
    Routine Co_ShowPower(int num);

    GameplayData& m_GameplayData = Shared<GameplayData>();
    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
    std::array<Picture, 2> m_SidePlates{PictureOf("plate", StyleOf(0)), PictureOf("plate", StyleOf(1))};
};

void BuildSoccerInGameUI(Object& root);

}  // namespace pelmora
