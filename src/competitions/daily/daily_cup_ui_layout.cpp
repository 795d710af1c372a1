/*
 * Builds the widgets of the daily cup screen and stores the ones that change in the handles of
 * DailyCupUI. BuildDailyCupUI adds the component first, because the tap handlers and the helpers
 * refer to it. The side column then gets the cup, the prizes and the status panel, and the board
 * goes beside it. AddStatus and AddRows together set all the handles that the component uses.
 */
#include "competitions/daily/daily_cup_ui.h"
#include "engine/render/particle_emitter.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// The opacity of a row without a player; ShowBoard raises it to 1 for each row it fills.
constexpr float kVacantAlpha = 0.4f;

void AddPrizes(Widget side) {
    const Widget prizes = side.Row(10).Width(kFill);
    for (int place = 0; place < kMedalPlaces; ++place) {
        const Widget card = prizes.Panel(Surface::Card).Width(kFill).AsColumn().Padding(8, 10, 8, 14);
        card.Icon(MedalOf(place), 76);
        const Widget amount = card.Row(6);
        amount.Icon("icons/coin", 38);
        // Takes the amount from the table that ShowBoard pays by, so the two can't differ.
        amount.Title("", 36).Says(std::to_string(DailyCupUI::kPrizes[place])).Tint(theme::kGold);
    }
}

void AddStatus(Widget side, DailyCupUI& ui) {
    const Widget status = side.Panel(Surface::Window).Size(kFill, 230).Padding(24, 14, 24, 24);
    // This column and `ended` share one panel, and ShowPanels shows one of them at a time.
    const Widget running = status.Column();
    running.Caption("daily-cup.time-left", 30);
    // Unmirrored keeps hours, minutes and seconds in this order when the layout runs from right to
    // left.
    ui.m_CupTimeText = running.Title("", 76).Tint(theme::kGold).Unmirrored();
    running.Sentence("daily-cup.hint", 24).Tint(theme::kMuted);
    ui.m_CupTimePanel = running;

    const Widget ended = status.Column(4);
    ended.Title("daily-cup.ended", 42);
    const Widget prize = ended.Button(ON_TAP(ui, BtnGetReward), Style::Main, "daily-cup.claim").Pulse();
    // The amount sits inside the button, so hiding the button hides it too.
    ui.m_RewardText = prize.Title("", 44);
    prize.Icon("icons/coin", 52);
    ended.Sentence("daily-cup.tomorrow", 24).Tint(theme::kMuted);
    ui.m_RewardButton = prize;
    ui.m_CupEndPanel = ended;
}

void AddRows(Widget body, DailyCupUI& ui) {
    const auto [rows, empty] = AddBoard(body, "ranking.player", {"daily-cup.wins"}, "daily-cup.empty");
    // All rows are made in advance, since ShowBoard only fills them from the top; those left over
    // keep the dash and the low opacity.
    for (int place = 0; place < kBoardRows; ++place) {
        auto& row = rows.Owner().AddChild("row").Add<RankRow>();
        // Has to run before row.m_NameText is copied below, as it builds the parts of the row.
        BuildRankRow(row);
        Widget(row.Owner()).Height(64).As<Element>().alpha = kVacantAlpha;
        // Places are shown from 1, while the arrays count from 0.
        row.m_Num = place + 1;
        ui.m_RankButtons[place] = row;
        ui.m_HigherRankNames[place] = row.m_NameText;
        ui.m_HigherRankCount[place] = AddRankFigure(row, "icons/trophy").Says("-");
    }
    // Hidden until Co_LoadData knows whether to show the rows or the empty state.
    ui.m_Rows = rows.Shown(false);
    ui.m_EmptyState = empty;
    // Placed beside the rows and not inside them, where it would be hidden along with them during
    // the load.
    const Widget waiting = rows.Parent().Column(16);
    waiting.Spinner(120);
    waiting.Title("common.please-wait");
    ui.m_Spinner = waiting;
}

}  // namespace

void BuildDailyCupUI(Object& root) {
    auto& ui = root.Add<DailyCupUI>();
    const auto [corner, body] = Page(root, "daily-cup.title", ON_TAP(ui, BtnBack), theme::kPurple);
    AddBalances(corner, Balances::ShowOnly);

    const Widget side = body.AsRow(20).Column(12).Width(540).SlideIn(-400, 0);
    const Widget cup = side.Stack();
    cup.Rays(720);
    cup.Icon("competitions/daily-cup", 330).Float();
    AddParticles(cup.Owner(), "glitter");
    AddPrizes(side);
    AddStatus(side, ui);
    AddRows(body, ui);
}

}  // namespace pelmora
