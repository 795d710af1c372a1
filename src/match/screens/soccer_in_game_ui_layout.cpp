/*
 * Lays out the display shown during play and fills the handles that SoccerInGameUI writes to. The
 * parts are added in layers: plates and buttons, faces, lettering, banners, then the exit
 * question. Board and FootballerTag are called anew for each layer that needs them and give frames
 * of equal size and place, so the layers line up without sharing a parent.
 */
#include "ads/ad_callbacks.h"
#include "engine/device/device.h"
#include "match/screens/leaving.h"
#include "match/screens/soccer_in_game_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

// Drawn in every frame of play, so plates come before avatars and avatars before lettering: where textures
// overlap in turn, each turn is a draw call.
namespace pelmora {
namespace {

constexpr float kTop = 14, kBoardWidth = 540, kTile = 104, kScoreOffset = 116;
/// The phone's standard banner lies in the top right corner.
constexpr float kBannerHeight = 130;

Widget Board(Widget screen) {
    return screen.Stack().Size(kBoardWidth, 108).At(Anchor::Top).Margin(0, kTop, 0, 0);
}

Anchor EndOf(int place) {
    return place == 0 ? Anchor::Start : Anchor::End;
}

Widget HalfTag(Widget board) {
    return board.Stack().Overlay().Size(170, 54).At(Anchor::Bottom).Margin(0, 0, 0, -52);
}

Widget FootballerTag(Widget screen) {
    return screen.Stack().Size(270, 58).At(Anchor::BottomStart).Margin(theme::kEdge, 0, 0, 16);
}

void AddBoardPlates(Widget screen, SoccerInGameUI& ui) {
    const Widget board = Board(screen);
    // With the pill centred on the board, its width of 540 - 104 = 436 leaves 52 on either side,
    // so its ends lie behind the middles of the two end tiles.
    board.Panel(Surface::Pill).Size(kBoardWidth - kTile, 92).Margin(0, 0, 0, 4);
    for (const int place : {0, 1})
        ui.m_SideTiles[place] = Tile(board, StyleOf(place)).Size(kTile, 108).At(EndOf(place));
    Tile(board, Style::Light).Size(132, 114);
    FootballerTag(screen).Panel(Surface::Pill).Fill();
}

void AddPowerButtons(Widget screen, SoccerInGameUI& ui) {
    const Widget row = screen.Row(12).At(Anchor::TopStart).Margin(theme::kEdge, kTop, 0, 0);
    ui.m_PowerPanelBackImg = row;
    for (const int slot : {0, 1}) {
        const Widget button = row.Plate(ON_TAP(ui, BtnPower, slot), Style::Clan).Size(108, 112).Padding(0, 0, 0, 12);
        // One widget in two arrays: ShowPowerSlots hides it through the first and tints it through
        // the second.
        ui.m_PowerButtons[slot] = ui.m_PowerButtonBacks[slot] = button;
        ui.m_PowerImages[slot] = button.Icon("", 84);
    }
}

void AddCornerButtons(Widget screen, SoccerInGameUI& ui) {
    // With ads on Android the button moves down to 130, below the banner; otherwise it sits at 14.
    const float top = Shared<Device>().IsAndroid() && AdsAreAvailable() ? kBannerHeight : kTop;
    const Widget corner = screen.Stack().At(Anchor::TopEnd).Margin(0, top, theme::kEdge, 0);
    // Both buttons lie in the same corner and answer to Escape; OnCreate leaves one of them
    // active.
    ui.m_BtnPause = corner.RoundButton(ON_TAP(ui, BtnPause), Style::Dark, "icons/pause").Shortcut(Key::Escape);
    ui.m_BtnExit = corner.RoundButton(ON_TAP(ui, BtnExit), Style::Danger, "icons/exit").Shortcut(Key::Escape);
}

void AddFaces(Widget screen, SoccerInGameUI& ui) {
    const Widget board = Board(screen);
    for (const int place : {0, 1}) {
        // Here place is a position on the board, not a side: ShowSides chooses whose picture goes
        // there.
        ui.m_PlayerImages[place] = board.Icon("", 76).At(EndOf(place)).Margin(14, 0, 14, 14);
    }
    ui.m_TeamPlayerImages[0] = FootballerTag(screen).Icon("", 84).Overlay().At(Anchor::Start).Margin(-14, 0, 0, 16);
}

void AddLettering(Widget screen, SoccerInGameUI& ui) {
    const Widget board = Board(screen);
    for (const int half : {0, 1}) {
        const Widget tag = Tile(HalfTag(board), Style::Reward).Fill().Padding(12, 2, 12, 12);
        tag.Title(half == 0 ? "hud.first-half" : "hud.second-half", 26);
        // Both tags lie on the same spot, as OnCreate shows at most one.
        ui.m_HalfTimeTexts[half] = tag;
    }
    for (const int place : {0, 1}) {
        const Widget score = board.Title("", 62).Size(84, 80).Margin(0, 0, 0, 4);
        // The offset of 116 is the middle of the gap between the clock and an end tile: the
        // clock's tile ends 132 / 2 = 66 from the centre, and the end tile begins at 540 / 2 - 104
        // = 166. Changing either width means working it out again.
        score.Owner().position.x = place == 0 ? -kScoreOffset : kScoreOffset;
        ui.m_ScoreTexts[place] = score;
    }
    ui.m_GameTime = board.Caption("", 66).Size(110, 84).Margin(0, 0, 0, 8).Tint(theme::kInk);
    ui.m_TeamPlayerNames[0] = FootballerTag(screen).Padding(72, 0, 18, 6).Title("", 26);
}

void AddPowerBanners(Widget screen, SoccerInGameUI& ui) {
    const Widget banner = Tile(screen, Style::Clan).At(Anchor::TopStart).Margin(theme::kEdge, 142, 0, 0);
    // OnCreate hides this banner and the extra-time text until Co_ShowPower needs them.
    ui.m_CurrentPowerPanel = banner.AsRow(10).Padding(18, 8, 26, 20).Pulse();
    ui.m_CurrentPowerImage = banner.Icon("", 64);
    ui.m_CurrentPowerTitle = banner.Title("", 38);
    ui.m_ExtraTimePanel =
        screen.Title("hud.extra-time", 64).Tint(theme::kGold).At(Anchor::Top).Margin(0, 180, 0, 0).Pulse();
}

void AddExitPanel(Widget screen, SoccerInGameUI& ui) {
    const auto [whole, body] = Window(screen, "hud.forfeit", Style::Danger, {820, kAuto});
    // An online match plays on beneath the question, and so does all that adorns it.
    whole.Covers(false);
    ui.m_ExitMessage = whole;
    body.Icon("messages/caution", 170);
    body.Sentence("", 34).Says(Localize("hud.forfeit-warning", kLeavingFee));
    const Widget buttons = body.Row(24);
    buttons.Button(ON_TAP(ui, Btn_ExitGameNo), Style::Go, "hud.play-on", "icons/play").Shortcut(Key::Escape);
    buttons.Button(ON_TAP(ui, Btn_ExitGameYes), Style::Danger, "match.leave", "icons/exit");
}

}  // namespace

void BuildSoccerInGameUI(Object& root) {
    // The calls below fill its handles; OnCreate already uses several of them, so it must not run
    // before the layout is built.
    auto& ui = root.Add<SoccerInGameUI>();
    const Widget screen = Screen(root);
    const Widget hud = screen.Stack().Fill().Unmirrored();
    AddBoardPlates(hud, ui);
    AddPowerButtons(hud, ui);
    AddCornerButtons(hud, ui);
    AddFaces(hud, ui);
    AddLettering(hud, ui);
    AddPowerBanners(hud, ui);
    // Added last to lie over the HUD, and to the screen rather than to hud, so it does not take on
    // the HUD's Unmirrored.
    AddExitPanel(screen, ui);
}

}  // namespace pelmora
