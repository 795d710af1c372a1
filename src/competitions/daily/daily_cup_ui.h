#pragma once

#include <array>

#include "backend/leader_board_data.h"
#include "data/data_storage.h"
#include "menus/ranking/ranking_board.h"

namespace pelmora {

/// The ten players with the most wins today, the time that is left, and in the late evening the winners' prize.
class DailyCupUI final : public Component {
public:
    /// Coins, by place.
    static constexpr std::array<int, kMedalPlaces> kPrizes{200, 120, 80};

    std::array<Handle<RankRow>, kBoardRows> m_RankButtons;
    std::array<Handle<Label>, kBoardRows> m_HigherRankNames, m_HigherRankCount;
    Handle<Object> m_RewardButton, m_CupTimePanel, m_CupEndPanel;
    Handle<Object> m_Rows, m_Spinner, m_EmptyState;
    Handle<Label> m_RewardText, m_CupTimeText;

    bool m_LoadedOnce = false;
    bool getReward = false;
    int m_RewardCount = 100;

    void BtnGetReward();
    void BtnBack();

private:
    void OnCreate() override { Run(Co_LoadData()); }
    void OnFirstFrame() override { ShowCountdown(); }
    void OnFrame() override { ShowCountdown(); }

    Routine Co_LoadData();
    void ShowBoard(const std::vector<LeaderBoardData>& board);
    void ShowPanels();
    void ShowCountdown();
    bool IsPrizeDue() const;

    PlayerData& m_PlayerData = Shared<PlayerData>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

void BuildDailyCupUI(Object& root);

}  // namespace pelmora
