#pragma once

#include <functional>
#include <vector>

#include "data/data_storage.h"
#include "match/screens/match_reward.h"
#include "match/screens/match_sides.h"

namespace pelmora {

/// Shows the result, pays for it, and leads to the menu, a rematch or the competition.
class SoccerEndUI final : public Component {
public:
    /// Text ids.
    std::vector<std::string> m_WinTexts, m_LoseTexts, m_DrawTexts;
    Handle<Label> m_EndText, m_CoinText, m_ExperienceText, m_ScoreText;
    PerSide<Image> m_PlayerImages;
    PerSide<Label> m_PlayerNames;
    Handle<Button> m_FreeCoinBtn, m_RestartBtn, m_ContinueCupBtn, m_HomeBtn;
    /// The coins shown as earned.
    int m_CoinNum = 0;
    const Outcome m_Outcome;

    SoccerEndUI();

    void BtnFreeCoin();
    void HandleGetFreeCoin();

    void ShowRateUI();
    void ExitRate_Yes();
    void ExitRate_No();
    static void ShowAd();

    void ExtiBtn();
    void RestartBtn();
    void ContinueCupBtn();
    static void LoadNextScene();
    static void RestartScene();
    /// Hands the score to the competition and returns to its screen.
    static void ContinueCupScene();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowSides() const;
    void OfferWaysOn() const;
    void PayReward();
    void Leave(std::function<void()> goOn);

    DataStorage& m_DataStorage = Shared<DataStorage>();
    GameplayData& m_GameplayData = Shared<GameplayData>();
    bool m_Leaving = false;
};

void BuildSoccerEndUI(Object& root);

}  // namespace pelmora
