/*
 * Lays out the kick-off and goal banners. Each builder adds its component first, then stores in it
 * the widgets that the component fills while the banner is open. AddBand() serves both halves of
 * the kick-off banner and swaps offsets, anchors and order by side.
 */
#include "match/screens/banners.h"
#include "ui/animation/loops.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

/// Half the screen's width, sweeping in from that side's edge; the two slants meet under the badge.
void AddBand(Widget row, int side, MatchStartUI& ui) {
    constexpr float kOverlap = 46, kStagger = 70, kSweep = 1100;
    const bool left = side == 0;
    const Widget half = row.Stack().Size(kFill, 340).Margin(0, left ? 0 : kStagger, 0, left ? kStagger : 0);
    half.SlideIn(left ? -kSweep : kSweep, 0);
    const Widget band = half.Image(left ? "banners/band-red" : "banners/band-blue").Overlay().Fill();
    // The negative margins push the band beyond its half: 46 towards the other side, so that the
    // two bands overlap, and 10 at the outer edge.
    band.Margin(left ? -10 : -kOverlap, 0, left ? -kOverlap : -10, 0);
    // Flipping both axes is a half turn, which keeps the direction of the slant; flipping x alone
    // would reverse it. The card hangs on `half`, not on the band, so its text is not turned.
    if (!left) band.Owner().scale = Vec3(-1, -1, 1);

    const Widget card = half.Column(4).Width(520).At(left ? Anchor::End : Anchor::Start);
    card.Margin(left ? 0 : 170, 0, left ? 170 : 0, 0);
    const Widget pictures = card.Row(30);
    // The row follows the order of the calls, so the kit is made before the portrait on the left
    // and after it on the right, leaving both portraits on the inner side.
    if (left) ui.m_KitImages[side] = pictures.Icon("", 160);
    ui.m_PlayerImages[side] = pictures.Portrait(210);
    if (!left) ui.m_KitImages[side] = pictures.Icon("", 160);
    ui.m_PlayerNames[side] = card.Name(48).Height(66);
}

}  // namespace

void BuildMatchStartUI(Object& root) {
    auto& ui = root.Add<MatchStartUI>();
    const Widget screen = Screen(root).Unmirrored();
    screen.Solid(theme::kNight.WithAlpha(0.5f)).Fill().Add<UIAnimation_FadeIn>(6);
    screen.Rays(1300, kWhite.WithAlpha(0.2f));
    const Widget row = screen.Row().Width(kFill);
    for (const int side : {0, 1}) AddBand(row, side, ui);
    screen.Stack().PopIn().Icon("icons/versus", 270).Pulse();
    screen.Heading("match.get-ready", 72).Margin(0, 0, 0, 600).SlideIn(0, 300);
}

void BuildGoalUI(Object& root) {
    auto& ui = root.Add<GoalUI>();
    // Must not be empty, as AnyText() reads it with at(), which throws on an empty list.
    ui.m_GoalText = {"goal.shout-1", "goal.shout-2", "goal.shout-3", "goal.shout-4", "goal.shout-5"};
    const Widget stage = Screen(root).Unmirrored().Stack().Size(860, 500).Margin(0, 0, 0, 40).PopIn();
    stage.Rays(1300, theme::kGold.WithAlpha(0.55f));
    stage.Image("banners/burst").Fill().Add<UIAnimationLoop>(UIAnimationLoopTypes::Scale, 8, 0.03f);

    const Widget words = stage.Column(-30).Width(560).Margin(0, 0, 0, 40);
    words.Owner().rotation.z = 6;
    words.Title("goal.goal", 190).Height(230).Tint(theme::kGold).Pulse();
    ui.m_MainGoalText = words.Title("", 56);

    const Widget scorer = stage.Icon(PictureOf("round", Style::Light), 200).Overlay().At(Anchor::BottomStart);
    // The handle is that of the ball icon at the end of the chain, not of the round frame, so the
    // scorer's picture replaces the ball and the frame stays.
    ui.m_Scorrer = scorer.Margin(-10, 0, 0, -10).SlideIn(-700, 0).Icon("icons/ball", 160).Margin(0, 0, 0, 16);
    const Widget doubled = stage.Icon("powers/double-goals", 200).Overlay().At(Anchor::TopEnd);
    ui.m_Multiply = doubled.SlideIn(700, 0).Pulse().Shown(false);
}

}  // namespace pelmora
