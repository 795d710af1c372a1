/*
 * Lays out what shows the player's experience: the bar with portrait and level, the slide-in gain
 * notice, the level-up window and two progress windows. Each builder adds its component to the
 * root and hands it the widgets to update. The star with a number is shared by several of them,
 * and AddExperienceTemplates registers the four screens by name.
 */
#include "menus/progression/experience_templates.h"
#include "menus/progression/progress_screens.h"
#include "menus/progression/xp_bar.h"
#include "menus/progression/xp_pop_ups.h"
#include "ui/animation/entrances.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// Sizes follow the side of the star: for 300 the text is 126 high in a square box of 168, pushed
// down by 24. It returns the number, so callers reach the star through Parent().
Widget StarNumber(Widget star, float side) {
    return star.Title("", side * 0.42f).Size(side * 0.56f, side * 0.56f).Margin(0, side * 0.08f, 0, 0);
}

void BuildXPUpUI(Object& root) {
    constexpr float kHeight = 140;
    auto& ui = root.Add<XPUpUI>();
    // Its place is just above the screen, which is where the slide is measured from.
    const Widget base = Screen(root).Panel(Surface::Window).At(Anchor::Top).Margin(0, -kHeight, 0, 0);
    // The notice lets taps through, so whatever lies under it stays usable while it is shown.
    base.Height(kHeight).AsRow(14).Padding(26, 0, 26, 8).As<Element>().blocksPointer = false;
    ui.m_Base = base;
    ui.m_CurrentLevelText = LevelStar(base, 92);

    const Widget middle = base.Column(2);
    const Widget gain = middle.Row(12);
    ui.m_GainText = gain.Title("", 44).Tint(theme::kGreen);
    gain.Title("xp.experience", 34);
    // Bar gives back the fill, which is what the component gets to move. It is made 8 wider than
    // kFullBar, so the two have to change together.
    const Widget bar = middle.Bar(XPUpUI::kFullBar + 8.f).At(Anchor::Start);
    ui.m_Bar = bar;

    const Widget next = LevelStar(base, 92);
    next.Parent().Tint(theme::kMuted);
    ui.m_NextLevelText = next;
}

void BuildLevelUpUI(Object& root) {
    constexpr float kStar = 300;
    auto& ui = root.Add<LevelUpUI>();
    const Widget screen = Screen(root);
    // Unlike a veil it lets taps through: nobody has to sit the celebration out.
    screen.Solid(theme::kNight.WithAlpha(0.7f)).Fill().Covers().Add<UIAnimation_FadeIn>(6);
    const Widget window = screen.Panel(Surface::Window).AsColumn(8).MinSize(620, 0).Padding(40, 64, 40, 40).PopIn();
    Ribbon(window, "xp.level-up", Style::Main);

    const Widget stage = window.Stack();
    stage.Rays(600, theme::kGold.WithAlpha(0.4f));
    const Widget star = stage.Icon("icons/star", kStar).Pulse();
    // Both labels hang on one star with the same size and margin, so the old and the new level
    // take the same place. Which of them is seen is left to the component.
    ui.m_CurrentLevelText = StarNumber(star, kStar);
    ui.m_NextLevelText = StarNumber(star, kStar);

    const Widget prizes = window.Panel(Surface::Well).AsRow(14).Padding(30, 12);
    ui.m_RewardImage = prizes.Icon("", 72);
    ui.m_RewardText = prizes.Title("", 52).Tint(theme::kGold).Margin(0, 0, 30, 0);
    prizes.Icon("icons/box", 80);
    prizes.Title("xp.lucky-box", 34);
}

void BuildPlayerProgressUI(Object& root) {
    auto& ui = root.Add<PlayerProgressUI>();
    auto& tabs = root.Add<UITabControl>();
    ui.m_CurrentTabControl = tabs;
    const Widget body = Window(Screen(root), "xp.progress", Style::Reward, {900, 600}, ON_TAP(ui, BtnClose)).body;
    const Widget buttons = body.Row(16), pages = body.Panel(Surface::Well).Fill();
    // The order of the tabs matters: UpdateTabAlertsProgress reaches the buttons by index, 0 for
    // levels and 1 for prizes.
    EmptyState(AddTab(tabs, buttons, pages, "xp.levels", "icons/star"), "icons/star", "xp.levels-hint");
    EmptyState(AddTab(tabs, buttons, pages, "xp.prizes", "icons/gift"), "icons/gift", "xp.prizes-hint");
    // Runs after both tabs exist, since it walks the buttons they added. Badge returns the count's
    // label and Parent() the mark around it; PlayerProgressUI looks up both names and hides the
    // mark when the count is 0.
    for (const auto& button : tabs.m_TabButtons)
        Widget(*button).Badge().Named("text-alert-count").Parent().Named("img-alert");
}

void BuildProgressLevelsUI(Object& root) {
    auto& ui = root.Add<ProgressLevelsUI>();
    const Widget body = Window(Screen(root), "xp.levels", Style::Reward, {900, 480}, ON_TAP(ui, BtnClose)).body;
    EmptyState(body.Panel(Surface::Well).Fill(), "icons/star", "xp.levels-hint");
}

}  // namespace

Widget LevelStar(Widget parent, float side) {
    return StarNumber(parent.Icon("icons/star", side), side);
}

Widget BuildXPBar(Widget parent) {
    const Widget whole = parent.Stack().Size(420, 104);
    auto& bar = whole.Add<XPBar>();
    const Widget button = whole.TapArea(ON_TAP(bar, XPBarClick)).Fill();
    const Widget plate = button.Panel(Surface::Pill).Size(kFill, 84).Margin(50, 0, 30, 0).AsColumn(2);
    // Keeps the text clear of both ends. On the left the margin of 50 and the padding of 64 make
    // 114, just past the portrait of 104; on the right 30 and 62 make 92, exactly the width of the
    // star. Changing either picture's size means changing these too.
    plate.Padding(64, 2, 62, 12);
    bar.PlayerName = plate.Name(27).Height(38).At(Anchor::Start);
    bar.Bar = plate.Bar({kFill, 24});

    const Widget portrait = button.Portrait(104);
    portrait.Parent().At(Anchor::Start);
    bar.ProfileImage = portrait;
    const Widget level = LevelStar(button, 92);
    level.Parent().At(Anchor::End).Margin(0, 0, 0, 6);
    bar.PlayerLevel = level;
    return whole;
}

void AddExperienceTemplates(Templates& screens) {
    // Screens go by these exact strings, and "XPUpUi" ends in a small i, unlike the class name.
    screens.Add("XPUpUi", BuildXPUpUI);
    screens.Add("LevelUpUI", BuildLevelUpUI);
    screens.Add("PlayerProgressUI", BuildPlayerProgressUI);
    screens.Add("ProgressLevelsUI", BuildProgressLevelsUI);
}

}  // namespace pelmora
