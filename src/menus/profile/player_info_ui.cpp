/*
 * Shows the player's profile and carries out the changes made there: a new name, a registration, a
 * stock picture or an upload of the progress. The requests run as routines behind m_WaitingPanel,
 * which a routine hides itself when its request succeeds. Insertions that the store reports arrive
 * separately in HandleDataInserted, which refreshes the labels and closes the input panels.
 */
#include "menus/profile/player_info_ui.h"

#include "backend/account/account.h"
#include "backend/store/db_control.h"
#include "backend/store/exchanging_jsons.h"
#include "data/sound_gallery.h"
#include "menus/profile/account_form.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/people.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Message kSaved{22, kPlayerCardPicture}, kInvalidInput{23, kPlayerCardPicture},
    kEmailTaken{24, kPlayerCardPicture}, kUploaded{28, kPlayerCardPicture};
constexpr int kPictureChangedText = 29;

/// The waiting panel is up for at least this long, so that it never just flickers.
constexpr float kLeastWait = 1;

void Click() {
    SoundGallery::PlaySound("button32");
}

}  // namespace

void PlayerInfoUI::OnFirstFrame() {
    UpdateInfo();
    DbControl::m_Current->OnInsertedData.Subscribe({*this, &PlayerInfoUI::HandleDataInserted});
    DbControl::m_Current->OnIdentityChanged.Subscribe({*this, &PlayerInfoUI::UpdateInfo});
}

void PlayerInfoUI::OnFrame() {
    // Looked at on every frame, so the button follows the e-mail and password whenever they
    // change, without an event for it.
    m_UploadButton->SetActive(!m_PlayerData.m_PlayerEmail.empty() && !m_PlayerData.m_PlayerPassword.empty());
}

void PlayerInfoUI::UpdateInfo() {
    const std::string& email = m_PlayerData.m_PlayerEmail;
    m_PlayerName->SetText(ShownName(m_PlayerData.m_PlayerName));
    // A guest's made-up address would read as one he gave.
    const bool registered = !email.empty() && !account::IsGuestEmail(email);
    m_PlayerEmail->SetText(registered ? email : Localize("profile.no-account"));
    m_PlayerLevel->SetNumber(m_PlayerData.m_PlayerLevel);
    // Shown as it stands. AvatarSystem renews the sprite on the same OnIdentityChanged event, so
    // the new picture appears here only if that handler has run first.
    m_PlayerImage->picture = m_PlayerData.m_PlayerAvatarSprite;
}

void PlayerInfoUI::Btn_ShowRenamePanel() {
    m_RenamePanel->SetActive(true);
    Click();
}

void PlayerInfoUI::Btn_CloseRenamePanel() {
    ChangeEmailPanel->SetActive(false);
    // Makes the click for both, so it sounds once.
    Btn_CloseNamePanel();
}

void PlayerInfoUI::Btn_CloseNamePanel() {
    m_RenamePanel->SetActive(false);
    Click();
}

void PlayerInfoUI::Btn_ApplyName() {
    Click();
    if (!RequireInternet()) return;
    if (IsBlank(m_NameInput->Text())) {
        ShowNotice(kInvalidInput);
    } else {
        Run(Co_Rename(m_NameInput->Text()));
    }
}

// Takes the name by value, because the routine goes on after the call that started it has
// returned, and the input may have changed by then.
Routine PlayerInfoUI::Co_Rename(std::string name) {
    m_WaitingPanel->Show();
    // The pause comes before the request and adds to it: an answer that takes 0.4 seconds hides
    // the panel after about 1.4.
    co_await Seconds(kLeastWait);
    const bool saved =
        co_await m_WaitingPanel->Watch(DbControl::UpdateNameInDatabaseAsync(m_PlayerData.m_PlayerEmail, name));
    if (saved) m_WaitingPanel->Hide();
}

void PlayerInfoUI::Btn_ShowChangeEmailPanel() {
    ChangeEmailPanel->SetActive(true);
    Click();
}

// Registers nothing yet: Btn_Register checks the inputs again when the player confirms. Here the
// e-mail is 0 and the password 1, the reverse of the sign-up form in PlayerAccountUI, which is why
// the two texts are passed separately and not as an array.
void PlayerInfoUI::OfferToRegister(std::string_view email, std::string_view password) {
    m_SignupInput[kEmail]->SetText(email);
    m_SignupInput[kPassword]->SetText(password);
    Btn_ShowChangeEmailPanel();
}

void PlayerInfoUI::Btn_Register() {
    Click();
    if (!RequireInternet()) return;
    if (IsFilledIn(m_SignupInput, kEmail)) {
        Run(Co_Register(m_SignupInput[kEmail]->Text(), m_SignupInput[kPassword]->Text()));
    } else {
        ShowNotice(kInvalidInput);
    }
}

Routine PlayerInfoUI::Co_Register(std::string email, std::string password) {
    m_WaitingPanel->Show();
    const Task<bool> taken = DbControl::CheckRepeatedEmail(email);
    const bool answered = co_await m_WaitingPanel->Watch(taken);
    // No answer does not mean that the address is free, so the result is read and the registration
    // started only after an answer.
    if (!answered) co_return;
    if (taken.Result()) {
        m_WaitingPanel->ShowFailure();
        ShowNotice(kEmailTaken);
        co_return;
    }

    // Here the pause stands between the two requests: a check of 0.3 seconds and a registration of
    // 0.5 keep the panel up for about 1.8.
    co_await Seconds(kLeastWait);
    const bool saved = co_await m_WaitingPanel->Watch(account::Register(email, password));
    if (saved) m_WaitingPanel->Hide();
}

void PlayerInfoUI::HandleDataInserted() {
    ShowNotice(kSaved).f_Clicked_OK = {*this, &PlayerInfoUI::MessageOkClicked};
    UpdateInfo();
    // The event does not say which change was saved, so both input panels are closed, whichever
    // was open.
    m_RenamePanel->SetActive(false);
    ChangeEmailPanel->SetActive(false);
}

bool PlayerInfoUI::MessageOkClicked() {
    UISystem::RemoveUI("PlayerInfoUI");
    Click();
    return true;
}

void PlayerInfoUI::Btn_ShowIconPanel() {
    m_IconPanel->SetActive(true);
    Click();
}

void PlayerInfoUI::Btn_CloseIconPanel() {
    m_IconPanel->SetActive(false);
    Click();
}

void PlayerInfoUI::Btn_SelectIcon(int number) {
    Click();
    if (!RequireInternet()) return;
    // Comes before the other changes because at() throws for a number beyond the stock pictures,
    // and nothing has been altered then. Sprite and number are set together, so they agree without
    // a call to UpdatePlayerPicture.
    m_PlayerData.m_PlayerAvatarSprite = m_Contents.m_PlayerAvatars.at(number);
    m_PlayerData.m_PlayerImageNum = number;
    m_PlayerData.SaveData();
    // The choice is already saved, so it stands even if the dialog is never confirmed. The OK only
    // leads on to Co_FinishPicture.
    auto& dialog = *UISystem::ShowMessage_B("UIMessage_B", UIMessage_B::kOk, MessageText(kPictureChangedText), nullptr);
    dialog.ShowPortrait(m_PlayerData.m_PlayerAvatarSprite);
    dialog.f_Clicked_OK = {*this, &PlayerInfoUI::MessageIconOkClicked};
}

bool PlayerInfoUI::MessageIconOkClicked() {
    Run(Co_FinishPicture());
    SoundGallery::PlaySound("pop1");
    return true;
}

Routine PlayerInfoUI::Co_FinishPicture() {
    m_WaitingPanel->Show();
    ExchangingJsons::m_Current->UpdateJsons();
    // A fixed pause: UpdateJsons is not awaited, and the profile closes when the second is over.
    co_await Seconds(kLeastWait);
    UISystem::RemoveUI(Owner());
}

void PlayerInfoUI::Btn_CustomizeAvatar() {
    // The editor is opened before BtnBack removes this screen, and the click comes from BtnBack as
    // well.
    UISystem::ShowUI("PlayerAvatarUI");
    BtnBack();
}

void PlayerInfoUI::Btn_ShowLoginPanel() {
    UISystem::ShowUI("PlayerAccountUI");
    BtnBack();
}

void PlayerInfoUI::BtnUploadData() {
    if (RequireInternet()) Run(Co_Upload());
    Click();
}

Routine PlayerInfoUI::Co_Upload() {
    m_WaitingPanel->Show();
    const bool uploaded = co_await m_WaitingPanel->Watch(account::Upload());
    if (!uploaded) co_return;
    m_WaitingPanel->Hide();
    ShowNotice(kUploaded).f_Clicked_OK = {*this, &PlayerInfoUI::MessageOkClicked};
}

void PlayerInfoUI::BtnStopDBConnection() {
    // Comes first, so that no routine goes on after the player has given up. Otherwise a late
    // answer to the e-mail check could still lead to a registration, or a finished upload could
    // bring up its message.
    StopRoutines();
    m_WaitingPanel->Stop();
}

void PlayerInfoUI::BtnBack() {
    UISystem::RemoveUI(Owner());
    Click();
}

}  // namespace pelmora
