/*
 * Switches between the login and the sign-up form, and logs in by checking the credentials before
 * it downloads the account. Signing up registers nothing here: the e-mail and password go to
 * PlayerInfoUI, and this screen closes.
 */
#include "menus/profile/player_account_ui.h"

#include "backend/account/account.h"
#include "backend/store/db_control.h"
#include "backend/store/exchanging_jsons.h"
#include "data/sound_gallery.h"
#include "menus/profile/account_form.h"
#include "menus/profile/player_info_ui.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

UIMessage_A& Tell(std::string_view textId) {
    return ShowTextNotice(textId, MessagePicture(kPlayerCardPicture));
}

}  // namespace

void PlayerAccountUI::OnFirstFrame() {
    BtnOpenLogin();
    DbControl::m_Current->OnInsertedData.Subscribe({*this, &PlayerAccountUI::HandleDataInserted});
}

void PlayerAccountUI::BtnOpenLogin() {
    m_LoginPanel->SetActive(true);
    m_SignupPanel->SetActive(false);
}

void PlayerAccountUI::BtnOpenSignup() {
    m_LoginPanel->SetActive(false);
    m_SignupPanel->SetActive(true);
}

void PlayerAccountUI::BtnLogin() {
    if (RequireInternet()) {
        ExchangingJsons::m_Current->UpdateJsons();
        // Ends a login that is still running, so that a second tap does not leave two of them at
        // work on the same waiting panel.
        StopRoutines();
        Run(Async_HandleLogin());
    }
    SoundGallery::PlaySound("button32");
}

Routine PlayerAccountUI::Async_HandleLogin() {
    // Both texts are copied before the first wait, as the player may edit the inputs while the
    // check is under way.
    const std::string email = m_LoginInputs[kLoginEmail]->Text();
    const std::string password = m_LoginInputs[kLoginPassword]->Text();
    m_WaitingPanel->Show();

    const Task<bool> check = DbControl::CheckCredentials(email, password);
    const bool answered = co_await m_WaitingPanel->Watch(check);
    // The answer may have been on its way when the player gave up.
    if (!answered || !m_WaitingPanel->IsShown()) co_return;

    // The result is read only after Watch has reported an answer.
    if (check.Result()) {
        co_await Succeeds(account::Download(email, password));
    } else {
        Tell("account.wrong-credentials");
    }
    m_WaitingPanel->Hide();
    BtnBack();
}

void PlayerAccountUI::ConfirmSignupBtn() {
    if (!RequireInternet()) return;
    // In this array the password is 0 and the e-mail 1, the reverse of m_LoginInputs, so the
    // position has to be kSignupEmail.
    if (!IsFilledIn(m_SignupInput, kSignupEmail)) {
        Tell("account.invalid-input");
        return;
    }
    // The texts are handed over before RemoveUI, because the inputs belong to the screen being
    // removed.
    UISystem::ShowUI("PlayerInfoUI")
        ->Get<PlayerInfoUI>()
        ->OfferToRegister(m_SignupInput[kSignupEmail]->Text(), m_SignupInput[kSignupPassword]->Text());
    UISystem::RemoveUI(Owner());
}

void PlayerAccountUI::BtnForgetPassword() {
    Tell("account.forgotten-password").f_Clicked_OK = {*this, &PlayerAccountUI::MessageOkClicked};
    SoundGallery::PlaySound("button32");
}

void PlayerAccountUI::HandleDataInserted() {
    Tell("account.saved").f_Clicked_OK = {*this, &PlayerAccountUI::MessageOkClicked};
}

bool PlayerAccountUI::MessageOkClicked() {
    UISystem::RemoveUI("PlayerAccountUI");
    SoundGallery::PlaySound("button32");
    return true;
}

void PlayerAccountUI::BtnStopDBConnection() {
    // Does not stop the login routine itself. Async_HandleLogin looks at the panel after its wait
    // and ends there if it is no longer shown.
    m_WaitingPanel->Stop();
}

void PlayerAccountUI::BtnBack() {
    if (!m_PlayerData.m_PlayerEmail.empty()) UISystem::ShowUI("PlayerInfoUI");
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

}  // namespace pelmora
