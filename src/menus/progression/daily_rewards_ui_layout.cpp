/*
 * Lays out the daily rewards window and the card used for each day. A card is built in layers from
 * back to front: the highlight of the current day, the face with the reward and the button, the
 * grey mark, and the star. DailyRewardsBtn::UpdateInfo later turns the layers on and off by name,
 * so the names must match on both sides.
 */
#include "ads/rewarded_video.h"
#include "engine/render/particle_emitter.h"
#include "menus/progression/daily_rewards_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// Shared by the claim button and the foot of the grey mark, so the lock or tick appears in a strip
// as high as the button it replaces.
constexpr float kFootHeight = 88;

void AddGreyMark(Widget card) {
    // The lock, the missed text and the tick are built inside this mark, so hiding it on a
    // claimable day hides them as well.
    const Widget mark = card.Image("ui/card").Named("img-icon-deactivate").Overlay().Fill();
    const Widget foot = mark.Tint(theme::kNight.WithAlpha(0.22f)).Stack().At(Anchor::Bottom).Size(kFill, kFootHeight);
    foot.Icon("icons/lock", 50).Named("img-lock");
    foot.Caption("daily.past", 30).Named("img-past").Tint(theme::kMuted);
    const Widget taken = foot.Row(8).Named("img-taken");
    taken.Icon("icons/check", 48).Tint(theme::kGreen);
    taken.Title("rewards.taken", 32).Tint(theme::kGreen);
}

void BuildDay(Object& root) {
    auto& ui = root.Add<DailyRewardsBtn>();
    const Widget card = Widget(root.Add<Image>(PictureOf(Surface::Card))).Size(kFill, 312);
    const Widget today = card.Panel(Surface::ChosenCard).Named("img-today").Fill().Padding(0, 0, 0, 60).Stack();
    today.Rays(330, theme::kGold.WithAlpha(0.8f));
    AddParticles(today.Owner(), "glitter").Owner().scale = Vec3(0.55f);

    const Widget face = card.Column().Fill().Padding(14, 10, 14, 12).Justified(Justify::Start);
    face.Title("", 32).Named("text-title");
    face.Icon("", 132).Named("img-rewardicon").Margin(0, 0, 0, -24);
    face.Title("", 44).Named("text-rewardcount").Tint(theme::kGold);
    // Takes up the spare height and so pushes the button to the bottom of the card.
    face.Spacer();
    const Widget claim = face.Button(ON_TAP(ui, BtnClicked), Style::Main, "rewards.claim", VideoIcon());
    // Clearing the minimum size lets the button keep to the foot's height of 88 and to the width
    // of a narrow card.
    claim.Named("BtnGetReward").MinSize(0, 0).Size(kFill, kFootHeight).Pulse();

    AddGreyMark(card);
    card.Icon("icons/star", 68).Named("img-star").Overlay().At(Anchor::TopStart).Margin(-16, -16, 0, 0).Pulse();
}

}  // namespace

void BuildDailyRewardsUI(Object& root) {
    auto& ui = root.Add<DailyRewardsUI>();
    const Widget window = Window(Screen(root), "daily.title", Style::Reward, {1400, kAuto}, ON_TAP(ui, BtnClose)).body;
    // Half the days go in each row, which gives two rows for an even number. The division drops
    // the remainder, so an odd number would spill into a third row.
    ui.m_ContentPart = window.AsColumn(6).Padding(36, 64, 36, 24).Grid(14, Contents::kRewardDays / 2).Width(kFill);
    window.Sentence("daily.hint", 26).Tint(theme::kMuted);
    ui.m_DRBtnPrefab = BuildDay;
}

}  // namespace pelmora
