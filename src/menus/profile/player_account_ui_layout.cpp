/*
 * Builds the login and the sign-up window on one screen, with a waiting panel after them.
 * AddFormWindow makes the frame that both have in common, and each panel then adds its own inputs
 * and buttons. The handles go into PlayerAccountUI, which shows one window or the other.
 */
#include "menus/profile/account_form.h"
#include "menus/profile/player_account_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// `whole` is what gets shown and hidden, while `form` and `side` are the two columns that a panel
// goes on to fill.
struct FormParts {
    Widget whole, form, side;
};

/// The form at the start, and beside it a picture with the way to the other form.
FormParts AddFormWindow(Widget screen, PlayerAccountUI& ui, std::string_view titleId, std::string_view hintId) {
    const auto [whole, window] = Window(screen, titleId, Style::Compete, {1280, 580}, ON_TAP(ui, BtnBack));
    const Widget halves = window.Row(32).Fill();
    const Widget form = halves.Column(22).Fill().Justified(Justify::Spread);
    form.Sentence(hintId, 28).Size(kFill, 96).Tint(theme::kMuted);

    // The side keeps a fixed width of 380, and the form takes what is left of the row.
    const Widget side =
        halves.Panel(Surface::Well).AsColumn(10).Size(380, kFill).Padding(24).Justified(Justify::Spread);
    const Widget picture = side.Stack().Fill();
    picture.Rays(330);
    picture.Icon("messages/player-card", 220).Float();
    return {whole, form, side};
}

void AddLoginPanel(Widget screen, PlayerAccountUI& ui) {
    const auto [whole, form, side] = AddFormWindow(screen, ui, "account.log-in", "account.log-in-hint");
    // One action for the button and both inputs, so Enter in either does the same as a tap.
    const Action logIn = ON_TAP(ui, BtnLogin);
    ui.m_LoginInputs[PlayerAccountUI::kLoginEmail] = AddEmailInput(form, "m_LoginInputs:0", logIn);
    ui.m_LoginInputs[PlayerAccountUI::kLoginPassword] = AddPasswordInput(form, "m_LoginInputs:1", logIn);
    const Widget buttons = form.Row(20).Width(kFill);
    buttons.Button(logIn, Style::Main, "account.log-in", "icons/check").Width(kFill);
    buttons.Button(ON_TAP(ui, BtnForgetPassword), Style::Dark, "account.forgot").Width(kFill);

    side.Caption("account.new-here", 32);
    side.Button(ON_TAP(ui, BtnOpenSignup), Style::Reward, "account.sign-up", "icons/user-add").Width(kFill);
    ui.m_LoginPanel = whole;
}

void AddSignupPanel(Widget screen, PlayerAccountUI& ui) {
    const auto [whole, form, side] = AddFormWindow(screen, ui, "account.sign-up", "account.sign-up-hint");
    const Action confirm = ON_TAP(ui, ConfirmSignupBtn);
    // The number in the name is the index in m_SignupInput and not the place on the form: the
    // e-mail stands first but is number 1. The names and the constants of PlayerAccountUI have to
    // change together.
    ui.m_SignupInput[PlayerAccountUI::kSignupEmail] = AddEmailInput(form, "m_SignupInput:1", confirm);
    ui.m_SignupInput[PlayerAccountUI::kSignupPassword] = AddPasswordInput(form, "m_SignupInput:0", confirm);
    form.Button(confirm, Style::Main, "common.continue", "icons/check").Width(kFill);

    side.Caption("account.been-here", 32);
    side.Button(ON_TAP(ui, BtnOpenLogin), Style::Reward, "account.log-in", "icons/key").Width(kFill);
    // Hidden from the start, so the two windows are not both up before OnFirstFrame opens the
    // login.
    ui.m_SignupPanel = whole.Shown(false);
}

}  // namespace

void BuildPlayerAccountUI(Object& root) {
    auto& ui = root.Add<PlayerAccountUI>();
    const Widget screen = Screen(root);
    AddLoginPanel(screen, ui);
    AddSignupPanel(screen, ui);
    // Belongs to the screen and to neither window, so switching between the forms does not hide
    // it.
    ui.m_WaitingPanel = DatabaseWait::AddTo(screen, ON_TAP(ui, BtnStopDBConnection));
}

}  // namespace pelmora
