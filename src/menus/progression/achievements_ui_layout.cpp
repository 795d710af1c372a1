/*
 * Lays out the achievements screen and the template of one row. Texts and pictures left empty here
 * are filled by AchievementBtn, which finds them by the names given with Named, so a name changed
 * here has to change there too. The template is the function BuildRow itself, and the screen
 * instantiates it once per achievement inside m_ContentPart.
 */
#include "engine/render/particle_emitter.h"
#include "menus/progression/achievements_ui.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void AddProgress(Widget row) {
    const Widget texts = row.Column().Fill();
    texts.Title("", 36).Named("text-title").TextAtStart();
    texts.Sentence("", 24).Named("text-desc").TextAtStart().Tint(theme::kPaper);
    // Bar returns the moving fill and Parent() its track. ShowProgress changes the fill amount of
    // "img-bar", so that name must stay on the fill, while the margin and the count belong to the
    // track.
    const Widget track = texts.Bar({kFill, 34}).Named("img-bar").Parent().Named("img-barback").Margin(0, 4, 0, 0);
    track.Title("", 24).Named("text-count").Overlay();
}

void BuildRow(Object& root) {
    auto& ui = root.Add<AchievementBtn>();
    const Widget row = Widget(root.Add<Image>(PictureOf(Surface::Card))).Size(kFill, 156).AsRow(20);
    const Widget icon = row.Padding(18, 8, 22, 14).Icon("", 124).Named("img-icon");
    icon.Icon("icons/star", 58).Named("img-star").Overlay().At(Anchor::TopStart).Margin(-12, -6, 0, 0).Pulse();
    AddProgress(row);

    // The negative spacing pulls the count 18 up over the lower edge of the icon.
    const Widget reward = row.Column(-18).Width(130);
    // Both names are those that ShowRewardOnRow looks for, the same as on a daily reward card.
    reward.Icon("", 100).Named("img-rewardicon");
    reward.Title("", 36).Named("text-rewardcount").Tint(theme::kGold);

    // The button, the lock and the tick share one stacked place, and UpdateInfo switches them by
    // the state of the achievement. The fixed width of 180 keeps the rest of the row still when
    // they change.
    const Widget state = row.Stack().Size(180, kFill);
    state.Plate(ON_TAP(ui, BtnClicked), Style::Main)
        .Named("BtnGetReward")
        .Size(180, 100)
        .Pulse()
        .Title("rewards.claim");
    state.Icon("icons/lock", 64).Named("img-lock").Tint(kWhite.WithAlpha(0.45f));
    const Widget taken = state.Column().Named("img-taken");
    taken.Icon("icons/check", 64).Tint(theme::kGreen);
    taken.Caption("rewards.taken", 26).Tint(theme::kGreen);
}

}  // namespace

void BuildAchievementsUI(Object& root) {
    auto& ui = root.Add<AchievementsUI>();
    const auto [corner, body] = Page(root, "achievements.title", ON_TAP(ui, BtnClose), theme::kTeal);
    AddBalances(corner, Balances::ShowOnly);

    const Widget side = body.AsRow(20).Column(6).Width(400).SlideIn(-400, 0);
    const Widget trophy = side.Stack();
    trophy.Rays(760);
    trophy.Icon("competitions/trophy", 340).Float();
    AddParticles(trophy.Owner(), "glitter");
    ui.m_FinishedCount = side.Title("", 84).Tint(theme::kGold);
    side.Sentence("achievements.hint", 28);

    ui.m_ContentPart = body.Panel(Surface::Window).Fill().Padding(10, 14, 10, 20).List(10);
    ui.m_AchBtnPrefab = BuildRow;
}

}  // namespace pelmora
