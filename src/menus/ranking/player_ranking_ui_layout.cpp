/*
 * Builds the leaderboard screen with its podium, board and waiting panel. BuildRow is handed over
 * as the row template, from which PlayerRankingUI makes a row for each entry.
 */
#include "menus/ranking/player_ranking_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void BuildRow(Object& root) {
    auto& row = root.Add<PlayerRankData>();
    const Widget name = BuildRankRow(row, &row.m_PlayerAvatar);
    // The cell comes back as a row; as a column it puts the email under the name.
    name.AsColumn(-6).Justified(Justify::Centre);
    Widget(*row.m_NameText).TextSize(26).Height(36).At(Anchor::Start);
    const Widget email = name.Sentence("", 16).At(Anchor::Start).Tint(theme::kPaper.WithAlpha(0.7f));
    email.As<Label>().wraps = false;
    row.m_EmailText = email;
    // The figures must be added in the order of the headings given to AddBoard, level first and
    // then wins.
    row.m_PlayerLevelText = AddRankFigure(row, "icons/star");
    row.m_WinCountText = AddRankFigure(row, "icons/trophy");
}

}  // namespace

void BuildPlayerRankingUI(Object& root) {
    auto& ui = root.Add<PlayerRankingUI>();
    const Widget body = Page(root, "ranking.title", ON_TAP(ui, BtnBack), theme::kBlue).body.AsRow(16);
    ui.m_Podium = AddPodium(body);
    const auto board = AddBoard(body, "ranking.player", {"common.level", "ranking.wins"}, "ranking.empty");
    ui.Player_Items_Parent = board.rows;
    ui.m_EmptyState = board.empty;
    ui.m_ItemRankPrefab1 = BuildRow;
    // Parented to the root, the panel stays out of the row of podium and board.
    ui.m_WaitingPanel = WaitingPanel(Widget(root), ON_TAP(ui, BtnStopDBConnection));
}

}  // namespace pelmora
