/*
 * Declares the clan ranking screen and its row. The screen copies the board's entries, makes a row
 * for each from a template and sets its figures, which the row writes to its labels when
 * ShowFigures is called. BuildRozedeRankingUI binds the screen's handles.
 */
#pragma once

#include <vector>

#include "clans/web/db_ranks_rozede.h"
#include "engine/scene/templates.h"
#include "menus/ranking/ranking_board.h"

namespace pelmora {

/// One clan's row.
class RozedeRankData final : public RankRow {
public:
    int m_WinCount = 0, m_TotalWinFightCount = 0;
    Handle<Label> m_WinCountText, m_WinFightCountText;

private:
    void ShowFigures() override {
        m_WinCountText->SetNumber(m_WinCount);
        m_WinFightCountText->SetNumber(m_TotalWinFightCount);
    }
};

/// The ten best clans, and the row of the player's own when it is not among them.
class RozedeRankingUI final : public Component {
public:
    static inline Handle<RozedeRankingUI> m_Current;

    Handle<Object> Rozede_Items_Parent, m_WaitingPanel, m_EmptyState;
    Handle<Podium> m_Podium;
    // Builds one row; AddRow instantiates it under Rozede_Items_Parent.
    Template m_ItemRankPrefab1;
    std::vector<RozedeLeaderBoardData> m_RozedeLeaderBoardData;
    // The board's rows, in the order of its entries. The extra row from ShowTeamData is not kept
    // here.
    std::vector<Handle<RozedeRankData>> m_RankButtons;

    void BtnBack();
    void BtnStopDBConnection();
    void ShowTeamData();

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;

    Routine Co_LoadRanks();
    RozedeRankData& AddRow(const RozedeLeaderBoardData& entry, int rank);

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

void BuildRozedeRankingUI(Object& root);

}  // namespace pelmora
