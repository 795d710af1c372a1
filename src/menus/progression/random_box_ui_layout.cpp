/*
 * Lays out the box screen as two shelves that slide in from opposite sides, with the boxes shared
 * out between them. The number given to a box is used both for its tap and for its slot in
 * m_RewardPumpkins, so BtnBox opens the box that was tapped.
 */
#include "menus/progression/random_box_ui.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr int kUpperBoxes = 4;
constexpr float kBoxSide = 250, kSpacing = 280;

RewardPumpkin_A& AddBox(Widget shelf, RandomBoxUI& ui, int number) {
    const Widget place = shelf.TapArea(ON_TAP(ui, BtnBox, number)).Size(kSpacing, kBoxSide);
    RewardPumpkin_A& box = AddRewardBox(place, kBoxSide);
    // The cast comes first because dividing integers would give 0 for each box. Box 3 of nine
    // starts a third of the way into the loop, so the boxes do not move in step.
    place.As<Animator>().m_LoopOffset = static_cast<float>(number) / Contents::kRewardBoxes;
    return box;
}

Widget AddShelf(Widget parent) {
    const Widget shelf = parent.Row().Padding(30, 0, 30, 26);
    // Added before any box so that it lies behind them, and as an overlay so that it takes no
    // place in the row.
    shelf.Image("rewards/shelf").Overlay().At(Anchor::Bottom).Size(kFill, 72);
    return shelf;
}

}  // namespace

void BuildRandomBoxUI(Object& root) {
    auto& ui = root.Add<RandomBoxUI>();
    const auto [corner, body] = Page(root, "box.title", ON_TAP(ui, BtnClose), theme::kTeal);
    AddBalances(corner, Balances::ShowOnly);
    body.AsColumn(10).Rays(1700, kWhite.WithAlpha(0.18f));
    ui.m_Hint = body.Title("box.hint", 60).Tint(theme::kGold).Margin(0, 0, 0, 20).Pulse();
    const Widget upper = AddShelf(body).SlideIn(-500, 0), lower = AddShelf(body).SlideIn(500, 0);
    for (int number = 0; number < Contents::kRewardBoxes; ++number) {
        // Numbers 0 to 3 go on the upper shelf and the rest on the lower.
        ui.m_RewardPumpkins[number] = AddBox(number < kUpperBoxes ? upper : lower, ui, number);
    }
}

}  // namespace pelmora
