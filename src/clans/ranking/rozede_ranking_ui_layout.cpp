/*
 * Builds the ranking page: a podium beside the board, and a waiting panel on the root. BuildRow is
 * stored as the row template instead of being called here, so rows are made when
 * RozedeRankingUI::AddRow asks for them.
 */
#include "clans/ranking/rozede_ranking_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void BuildRow(Object& root) {
    auto& row = root.Add<RozedeRankData>();
    BuildRankRow(row);
    // The two figures follow the order of the board's headings: match wins, then fight wins.
    row.m_WinCountText = AddRankFigure(row, "icons/ball");
    row.m_WinFightCountText = AddRankFigure(row, "icons/swords");
}

}  // namespace

void BuildRozedeRankingUI(Object& root) {
    auto& ui = root.Add<RozedeRankingUI>();
    // The hub stays open beneath, and must not show through.
    const Widget body = Page(root, "clans.ranking", ON_TAP(ui, BtnBack), theme::kPurple).body.AsRow(16);
    ui.m_Podium = AddPodium(body);
    const auto board = AddBoard(body, "clans.title", {"clans.match-wins", "clans.fight-wins"}, "clans.ranking-empty");
    ui.Rozede_Items_Parent = board.rows;
    ui.m_EmptyState = board.empty;
    ui.m_ItemRankPrefab1 = BuildRow;
    ui.m_WaitingPanel = WaitingPanel(Widget(root), ON_TAP(ui, BtnStopDBConnection));
}

}  // namespace pelmora
