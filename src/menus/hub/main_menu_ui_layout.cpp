/*
 * Builds the hub's whole widget tree and stores in MainMenuUI the parts that its methods later
 * show, hide or fill. The page holds the top bar, the play buttons, the squad, the rail and the
 * bottom bar. The rewards, unlock and waiting panels are its siblings, added afterwards. Small
 * helpers make the repeated shapes, such as banners, tiles and prize cards, and several return a
 * widget so that the caller can attach more to it.
 */
#include "competitions/hub/unlock_cup_panel.h"
#include "menus/backdrop/squad_stage.h"
#include "menus/free_rewards/free_coin_button.h"
#include "menus/hub/light_beam.h"
#include "menus/hub/main_menu_ui.h"
#include "menus/progression/xp_bar.h"
#include "menus/shop/balance_panels.h"
#include "ui/animation/scripted_effects.h"
#include "ui/kit/frames.h"
#include "ui/localization/language_switcher.h"
#include "ui/localization/offers.h"

namespace pelmora {
namespace {

// kPlayWidth and kRailWidth are used by the real columns and by the empty ones that keep their
// room free, so change them here rather than at one use.
constexpr float kTopBarHeight = 128, kPlayWidth = 520, kRailWidth = 170, kSmallButton = 76, kGap = 14;

/// Two beams that cross on the squad and sway.
void AddSpotlights(Widget team) {
    const Widget lights = team.Stack().Overlay().Fill().Unmirrored();
    for (const float side : {-1.f, 1.f}) {
        const Widget beam = Widget(lights.Owner().AddChild("beam").Add<LightBeam>()).Size(480, 980).At(Anchor::Bottom);
        // The left beam (side -1) stands at x -190 with a rotation of 20, the right one at x 190
        // with -20, which makes them cross.
        beam.Owner().position.x = side * 190;
        beam.Owner().rotation.z = -side * 20;
        // The first number comes to 0.29 for the left beam and 0.41 for the right, so the two
        // don't sway alike.
        beam.Add<UIAnimationLoop>(UIAnimationLoopTypes::Rotate, 0.35f + side * 0.06f, 5);
    }
}

/// A turning ball on a button's corner while its check runs.
Widget WaitMark(Widget button) {
    const Widget mark = button.Icon(PictureOf("round", Style::Light), 68).Overlay().At(Anchor::TopEnd);
    mark.Margin(0, -16, -12, 0).Padding(0, 0, 0, 6).Spinner(48);
    // Starts hidden; the routine behind the button shows it while it waits.
    return mark.Shown(false);
}

void AddLanguagePicker(Widget row) {
    const Widget holder = row.Stack();
    auto& picker = holder.Add<LanguageSwitcher>();
    const Widget button = holder.Card(ON_TAP(picker, SelectNextLanguage), Surface::Pill);
    button.Size(176, 66).AsRow(8).Padding(16, 0, 16, 4);
    // Flag and name are built empty and handed to the picker, which owns what they show.
    picker.languageFlagPreview = button.Icon("", 52);
    picker.languageNamePreview = button.Title("", 28);
}

void AddTopBar(MainMenuUI& ui, Widget page) {
    const Widget bar = page.Row(kGap).Overlay().At(Anchor::Top).Size(kFill, kTopBarHeight);
    bar.Padding(theme::kEdge, 4, theme::kEdge, 0).SlideIn(0, kTopBarHeight);
    // The bar asks a player without an account to log in; its picture always leads to the profile.
    BuildXPBar(bar).TapArea(ON_TAP(ui, Btn_PlayerInfo)).Size(104, kFill).At(Anchor::Start);
    bar.Spacer();
    AddBalances(bar);
    bar.Spacer();
    AddLanguagePicker(bar);
    const Widget mute = bar.RoundButton(ON_TAP(ui, BtnMusicMute), Style::Dark, "icons/music-on", kSmallButton);
    // Relies on the round button's first child carrying the Image; ShowMuteState swaps that
    // picture.
    ui.m_MusicMuteImage = mute.Owner().Children().front()->Get<Image>();
    // Playing first, muted second, as ShowMuteState indexes them.
    ui.m_Music = {FindPicture("icons/music-on"), FindPicture("icons/music-off")};
    bar.RoundButton(ON_TAP(ui, BtnExit), Style::Danger, "icons/exit", kSmallButton);
}

/// A wide plate with a heading and a large picture; returns the picture.
Widget Banner(Widget column, Action action, Style style, std::string_view textId, std::string_view icon, float height) {
    // Heading and picture scale with the height: a banner of 200 gets a heading of 72 and a
    // picture of 144.
    const Widget plate = column.Plate(std::move(action), style).Size(kFill, height).AsRow(8).Padding(20, 6, 26, 22);
    plate.Stack().Fill().Heading(textId, height * 0.36f, style == Style::Main ? theme::kOnMain : theme::kOnDark);
    return plate.Icon(icon, height * 0.72f);
}

struct TileLook {
    /// How far the picture stands out over the plate's top edge.
    float iconSide, headingSize, overhang;
};

constexpr TileLook kPlayTile{92, 28, 16}, kBarTile{84, 26, 40};

/// A plate whose picture stands out over its top edge, on a heading that has one line or two.
Widget Tile(Widget row, Action action, Style style, std::string_view textId, std::string_view icon, TileLook look) {
    const Widget plate = row.Plate(std::move(action), style).Fill().AsColumn().Justified(Justify::End);
    // The negative top margin lets the picture stick out without making the column taller. In the
    // bottom bar, 40 of the picture's 84 are overhang, so it takes up only 44 of the plate.
    plate.Padding(8, 0, 8, 12).Icon(icon, look.iconSide).Margin(0, -look.overhang, 0, 0);
    plate.Heading(textId, look.headingSize);
    return plate;
}

void AddPlayButtons(MainMenuUI& ui, Widget middle) {
    const Widget column = middle.Column(kGap).Width(kPlayWidth).SlideIn(-kPlayWidth, 0);
    // Banner returns the picture, so the turning animation moves the ball alone. The wait mark
    // belongs on the plate, hence the Parent() below.
    const Widget ball = Banner(column, ON_TAP(ui, BtnMultiplayer), Style::Main, "hub.online", "icons/ball", 200);
    ball.Add<UIAnimLoop_RotateA>().m_LoopDelay = 2.5f;
    ui.m_MultiWait = WaitMark(ball.Parent());
    Banner(column, ON_TAP(ui, BtnLeagues), Style::Compete, "hub.leagues", "icons/trophy", 164);

    const Widget row = column.Row(kGap).Size(kFill, 164);
    Tile(row, ON_TAP(ui, BtnOfflinePractice), Style::Go, "hub.practice", "icons/whistle", kPlayTile);
    Tile(row, ON_TAP(ui, BtnOfflineCup), Style::Reward, "hub.cup", "icons/crown", kPlayTile);
    const Widget fight =
        Tile(row, ON_TAP(ui, BtnRozedeFight), Style::Clan, "hub.clan-fight", "icons/swords", kPlayTile);
    // The same tile serves as button and as holder of the mark: Co_RozedeFight disables the one
    // while it shows the other.
    ui.m_RozedeFightBtn = fight;
    ui.m_RozedeFightWait = WaitMark(fight);
}

void AddTeam(MainMenuUI& ui, Widget middle) {
    const Widget team = middle.Column().Fill().Justified(Justify::End).Padding(20, 0, 20, 8);
    AddSpotlights(team);
    SquadStage(team, SquadCustomize::kOwn).Height(490);
    const Widget plate = team.Panel(Surface::Pill).Height(58).MinSize(240, 0).Padding(70, 0, 34, 4).PopIn();
    // Laid over the pill rather than in its row. It runs from -16 to 60, so the pill's start
    // padding of 70 leaves a gap of 10 before the name.
    ui.m_TeamIcon = plate.Icon("", 76).Overlay().At(Anchor::Start).Margin(-16, 0, 0, 4);
    ui.m_TeamName = plate.Title("", 32);
}

Widget PrizeButton(Widget row, Action action, std::string_view textId, std::string_view picture) {
    const Widget card = row.Card(std::move(action)).Size(250, 280).AsColumn(2).Padding(12, 12, 12, 16);
    card.Icon(picture, 150);
    card.Title(textId, 32);
    // Video offer, countdown and waiting count are stacked in this one space, so they overlap
    // unless the others are hidden. They are found by their names, so a renamed part also needs
    // its lookups changed.
    const Widget state = card.Stack().Size(kFill, 52);
    const Widget video = state.Image("").Named("img-video").AsRow(8);
    video.Icon(OfferIcon(), 46);
    video.Title("common.free", 28).Tint(theme::kGreen);
    const Widget time = state.Image("").Named("img-time").AsRow(6);
    time.Icon("icons/clock", 36);
    time.Title("", 24).Named("text-time");
    const Widget ready = state.Image("").Named("img-countback").AsRow(10);
    // The minimum width equals the height, so a short number sits in an even badge and a longer
    // one widens it.
    ready.Image("ui/badge").Height(44).MinSize(44, 0).Padding(12, 0).Caption("", 28).Named("text-count");
    ready.Title("free.waiting", 28).Tint(theme::kGold);
    return card;
}

/// Pops out beside the gift button; a tap anywhere else puts it away.
void AddRewardsPanel(MainMenuUI& ui, Widget screen) {
    // Tap area and panel share this parent, so switching m_RewardsPanel on or off moves both
    // together.
    const Widget whole = screen.Stack().Fill().Shown(false);
    // The margin leaves the rail uncovered, so its buttons still take taps while the panel is
    // open.
    const Widget outside = whole.TapArea(ON_TAP(ui, BtnExitRewardsPanel)).Named("").Fill().Margin(0, 0, kRailWidth, 0);
    outside.As<Button>().reacts = false;

    const Widget panel = whole.Panel(Surface::Window).At(Anchor::End).AsRow(20).Padding(32, 72, 32, 38).PopIn();
    // Keeps the panel clear of the rail: its width, the screen edge and a gap of 20.
    panel.Margin(0, 0, kRailWidth + theme::kEdge + 20, 110);
    Ribbon(panel, "free.title", Style::Reward);
    ui.m_RandomRewardButton = PrizeButton(panel, ON_TAP(ui, Btn_RandomReward), "free.box", "messages/lucky-box");
    ui.m_RewardWheelButton = PrizeButton(panel, ON_TAP(ui, Btn_RewardWheel), "free.wheel", "messages/lucky-wheel");
    CloseButton(panel, ON_TAP(ui, BtnExitRewardsPanel));
    ui.m_RewardsPanel = whole;
}

void AddRail(MainMenuUI& ui, Widget middle) {
    const Widget rail = middle.Column().Width(kRailWidth).SlideIn(2 * kRailWidth, 0);
    rail.Panel(Surface::Window).Overlay().Fill().Margin(-8, -12, -8, -20);
    const Widget gift =
        MedallionButton(rail, ON_TAP(ui, BtnShowRewardsPanel), Style::Reward, "icons/gift", "hub.rewards");
    gift.Add<UIAnimLoop_RotateA>().m_StartDelay = 2;
    // The badge hangs on the medallion's parent, so it doesn't turn with the gift.
    ui.m_PendingRewards = gift.Parent().Badge();
    ui.m_FreeCoinButton = AddFreeCoinButton(rail);
    // The rail lies outside the area that closes the rewards panel, so this button has to close it
    // itself.
    ui.m_FreeCoinButton->onPress = {ui, &MainMenuUI::BtnExitRewardsPanel};
    MedallionButton(rail, ON_TAP(ui, BtnDailyCup), Style::Compete, "icons/calendar", "hub.daily-cup");
    MedallionButton(rail, ON_TAP(ui, BtnTrain), Style::Dark, "icons/school", "hub.tutorial");
}

void AddBottomBar(MainMenuUI& ui, Widget page) {
    const Widget bar = page.Row(kGap).Size(kFill, 118).Margin(0, 26, 0, 0).SlideIn(0, -190);
    // Returns the tile, which lets the clan button below carry a wait mark.
    const auto add = [&](Action action, std::string_view textId, std::string_view icon) {
        return Tile(bar, std::move(action), Style::Dark, textId, icon, kBarTile);
    };
    add(ON_TAP(ui, BtnPlayerSquad), "hub.squad", "icons/shirt");
    add(ON_TAP(ui, BtnStadium), "hub.stadium", "icons/pitch");
    add(ON_TAP(ui, BtnStore), "hub.shop", "icons/shop");
    ui.m_RozedeMenuWait = WaitMark(add(ON_TAP(ui, BtnRozede), "hub.clan", "icons/shield"));
    add(ON_TAP(ui, Btn_LeaderBoard), "hub.ranking", "icons/podium");
    add(ON_TAP(ui, BtnAchievements), "hub.achievements", "icons/medal-gold");

    const Widget store = bar.Row(12).Width(kRailWidth);
    // Kept because ExitRate_Yes hides it once the player has agreed to rate.
    ui.m_CommentBtn = store.RoundButton(ON_TAP(ui, BtnComment), Style::Dark, "icons/heart", kSmallButton);
    const DataStorage& build = Shared<DataStorage>();
    // Shown if either of the two store build flags is set; any other build leaves it hidden.
    store.RoundButton(ON_TAP(ui, Btn_Ad), Style::Dark, "icons/more-games", kSmallButton)
        .Shown(build.m_BazaarBuildType || build.m_MyketBuildType);
}

}  // namespace

void BuildMainMenuUI(Object& root) {
    auto& ui = root.Add<MainMenuUI>();
    const Widget screen = Screen(root);

    // The top padding reserves the room of the top bar, which is an overlay and takes no space in
    // this column.
    const Widget page = screen.Column().Fill().Padding(theme::kEdge, kTopBarHeight, theme::kEdge, 20);
    root.Add<AlphaAnim>().m_CanvasGroup = page;
    // OnLateFrame hides this page and not the root, so the panels added to `screen` below are
    // unaffected by it.
    ui.m_Face = page;
    // The squad and its spotlights, which never meet the buttons beside them, are drawn first, so that all that holds
    // still is drawn after what moves and makes one picture.
    const Widget middle = page.Stack().Fill();
    // Two rows of the same size lie on top of each other. The empty columns here match the play
    // buttons and the rail in `beside`, so the squad fills exactly the gap between them.
    const Widget stage = middle.Row().Fill();
    stage.Stack().Width(kPlayWidth);
    AddTeam(ui, stage);
    stage.Stack().Width(kRailWidth);
    const Widget beside = middle.Row().Fill();
    AddPlayButtons(ui, beside);
    // Takes up the middle, which pushes the rail to the far end and leaves the squad in view.
    beside.Spacer();
    AddRail(ui, beside);
    AddBottomBar(ui, page);
    AddTopBar(ui, page);

    // Added after the page so that the panels are drawn over it. They are also outside the group
    // that AlphaAnim is given, so its fade doesn't touch them.
    AddRewardsPanel(ui, screen);
    ui.m_UnlockCupPanel = AddUnlockCupPanel(screen);
    ui.m_WaitingPanel = WaitingPanel(screen, ON_TAP(ui, BtnStopCreaingAccount), "hub.creating-account");
}

}  // namespace pelmora
