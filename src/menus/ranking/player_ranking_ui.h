/*
 * Holds the state of the leaderboard screen. The builder fills the handles and the row template,
 * Co_LoadRanks fills the lists, and taps arrive through the public button methods.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/leader_board_data.h"
#include "data/data_storage.h"
#include "engine/scene/templates.h"
#include "menus/ranking/player_rank_data.h"

namespace pelmora {

/// The ten best players, and the player's own row when he is not among them.
class PlayerRankingUI final : public Component {
public:
    // Set in OnCreate, so it refers to the screen created last.
    static inline Handle<PlayerRankingUI> m_Current;

    Handle<Object> Player_Items_Parent, m_WaitingPanel, m_EmptyState;
    Handle<Podium> m_Podium;
    Template m_ItemRankPrefab1;
    std::vector<LeaderBoardData> m_LeaderBoardData;
    // Runs parallel to m_LeaderBoardData: the row at an index shows the entry at that index. The
    // player's own extra row is not in it.
    std::vector<Handle<PlayerRankData>> m_RankButtons;
    std::vector<std::string> m_PlayersEmails;

    void BtnBack();
    void BtnStopDBConnection();
    void ShowPlayerData();

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;

    Routine Co_LoadRanks();
    Routine Co_LoadPictures();
    PlayerRankData& AddRow(const LeaderBoardData& entry, int rank);

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

void BuildPlayerRankingUI(Object& root);

}  // namespace pelmora
