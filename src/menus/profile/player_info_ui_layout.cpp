/*
 * Builds the profile screen: a window with the player's identity in one half and action tiles in
 * the other, then hidden pop-ups and a waiting panel on the same screen. The component is created
 * first because the helpers both store widgets in its fields and bind taps to its methods through
 * ON_TAP. Pop-ups are built once, and what is stored for each is its whole window, so one handle
 * is enough to show or hide it.
 */
#include "menus/profile/account_form.h"
#include "menus/profile/player_info_ui.h"
#include "menus/progression/xp_bar.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void AddIdentity(Widget parent, PlayerInfoUI& ui) {
    const Widget card = parent.Panel(Surface::Well).AsColumn(14).Size(540, kFill).Padding(24);
    const Widget stage = card.Stack().Margin(0, 0, 0, 14).Unmirrored();
    stage.Rays(440);
    ui.m_PlayerImage = stage.Portrait(320);
    // LevelStar hands back the number, not the star around it. The star is therefore placed
    // through Parent(); moving level itself would only shift the number inside the star.
    const Widget level = LevelStar(stage, 132);
    level.Parent().Overlay().At(Anchor::BottomStart).Margin(-48, 0, 0, -18);
    ui.m_PlayerLevel = level;

    ui.m_PlayerName = card.Name(44).Size(kFill, 64);
    const Widget email = card.Panel(Surface::Pill).AsRow(12).Size(kFill, 66).Padding(20, 0, 24, 4);
    email.Icon("icons/mail", 46);
    ui.m_PlayerEmail = email.Name(26).Fill().Tint(theme::kMuted);
}

void AddTile(Widget row, Action action, Style style, std::string_view textId, std::string_view icon) {
    // Each tile fills its row, so the three tiles of the first row and the two of the second both
    // span the full width, the latter with wider tiles. The action is taken by value and moved on,
    // so the caller's copy is not touched.
    const Widget tile = row.Plate(std::move(action), style).AsColumn(2).Fill();
    tile.Icon(icon, 104);
    tile.Title(textId, 38);
}

void AddActions(Widget parent, PlayerInfoUI& ui) {
    const Widget actions = parent.Column(16).Fill();
    const Widget looks = actions.Row(16).Fill();
    AddTile(looks, ON_TAP(ui, Btn_ShowRenamePanel), Style::Compete, "profile.rename", "icons/edit");
    AddTile(looks, ON_TAP(ui, Btn_ShowIconPanel), Style::Reward, "profile.picture", "icons/users");
    AddTile(looks, ON_TAP(ui, Btn_CustomizeAvatar), Style::Clan, "profile.avatar", "icons/user");

    const Widget account = actions.Row(16).Fill();
    AddTile(account, ON_TAP(ui, Btn_ShowChangeEmailPanel), Style::Go, "profile.register", "icons/mail");
    AddTile(account, ON_TAP(ui, Btn_ShowLoginPanel), Style::Dark, "profile.log-in", "icons/key");

    ui.m_UploadButton =
        actions.Button(ON_TAP(ui, BtnUploadData), Style::Main, "profile.upload", "icons/cloud-up").Size(kFill, 120);
}

void AddRenamePanel(Widget screen, PlayerInfoUI& ui) {
    const auto [whole, form] =
        Window(screen, "profile.rename", Style::Compete, {820, kAuto}, ON_TAP(ui, Btn_CloseNamePanel));
    // One action serves both the input and the save button, so confirming in the field and tapping
    // save end in the same method.
    const Action apply = ON_TAP(ui, Btn_ApplyName);
    form.Sentence("profile.rename-hint", 28).Tint(theme::kMuted);
    ui.m_NameInput = AddNameInput(form, "m_NameInput", apply);
    form.Button(apply, Style::Go, "common.save", "icons/check").Margin(0, 8, 0, 0);
    ui.m_RenamePanel = whole.Shown(false);
}

void AddEmailPanel(Widget screen, PlayerInfoUI& ui) {
    const auto [whole, form] =
        Window(screen, "profile.register", Style::Compete, {1000, kAuto}, ON_TAP(ui, Btn_CloseRenamePanel));
    const Action apply = ON_TAP(ui, Btn_Register);
    form.Sentence("account.sign-up-hint", 28).Tint(theme::kMuted);
    // The inputs are stored by kEmail and kPassword and not by their place on the form, so
    // rearranging the fields does not change which slot holds which input.
    ui.m_SignupInput[PlayerInfoUI::kEmail] = AddEmailInput(form, "m_SignupInput:0", apply);
    ui.m_SignupInput[PlayerInfoUI::kPassword] = AddPasswordInput(form, "m_SignupInput:1", apply);
    form.Button(apply, Style::Go, "common.save", "icons/check").Margin(0, 8, 0, 0);
    ui.ChangeEmailPanel = whole.Shown(false);
}

void AddIconPanel(Widget screen, PlayerInfoUI& ui) {
    const auto [whole, window] =
        Window(screen, "profile.choose-picture", Style::Reward, {1280, 560}, ON_TAP(ui, Btn_CloseIconPanel));
    // Six portraits of 176 with five gaps of 18 take 1146, and the side padding of 24 makes it
    // 1194, which fits the window's width of 1280. A seventh column would not.
    const Widget grid = window.Panel(Surface::Well).Fill().List(0).AsGrid(18, 6).Padding(24, 34);
    // number counts along with the pictures, so tapping the cell of picture N calls Btn_SelectIcon
    // with N. Skipping a picture without counting it would shift the index of those after it.
    for (int number = 0; const Picture& picture : Shared<Contents>().m_PlayerAvatars) {
        grid.TapArea(ON_TAP(ui, Btn_SelectIcon, number++)).Portrait(176).As<Image>().picture = picture;
    }
    ui.m_IconPanel = whole.Shown(false);
}

}  // namespace

void BuildPlayerInfoUI(Object& root) {
    auto& ui = root.Add<PlayerInfoUI>();
    const Widget screen = Screen(root);
    const Widget halves =
        Window(screen, "profile.title", Style::Compete, {1440, 700}, ON_TAP(ui, BtnBack)).body.Row(28).Fill();
    AddIdentity(halves, ui);
    AddActions(halves, ui);

    // The pop-ups hang on the screen and not on the window's body, and come after the main window
    // so that they lie over it. The waiting panel is added last to lie over them all.
    AddRenamePanel(screen, ui);
    AddEmailPanel(screen, ui);
    AddIconPanel(screen, ui);
    ui.m_WaitingPanel = DatabaseWait::AddTo(screen, ON_TAP(ui, BtnStopDBConnection));
}

}  // namespace pelmora
