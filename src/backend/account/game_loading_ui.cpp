/*
 * Chooses on the first frame how the account step goes: offline nothing is sent, a saved e-mail
 * leads to an upload, and otherwise the device id decides between logging in and signing up as a
 * guest. Those three ways end in CompleteTransfer, which sets the shared flag only after the
 * account task has succeeded.
 */
#include "backend/account/game_loading_ui.h"

#include "backend/account/account.h"
#include "backend/store/db_control.h"
#include "data/gameplay_data.h"

namespace pelmora {
namespace {

Task<> CompleteTransfer(Task<> transfer) {
    // A transfer that fails throws here, so the flag below keeps its earlier value.
    co_await transfer;
    Shared<GameplayData>().m_CheckCompleteDataTransfer = true;
}

}  // namespace

void GameLoadingUI::OnFirstFrame() {
    GameInitialize();
    DbControl::m_Current->OnInsertedData.Subscribe({*this, &GameLoadingUI::HandleDataInserted});
    DbControl::m_Current->OnUploaddData.Subscribe({*this, &GameLoadingUI::HandleUploadData});
}

void GameLoadingUI::GameInitialize() {
    if (!m_DataStorage.CheckInternet()) {
        Shared<GameplayData>().m_CheckCompleteDataTransfer = false;
    } else if (m_PlayerData.m_PlayerEmail.empty()) {
        CheckAndroidID();
    } else {
        Async_UploadData();
    }
}

bool GameLoadingUI::RetryNoNet() {
    GameInitialize();
    return true;
}

void GameLoadingUI::CheckAndroidID() {
    if (account::StoreDeviceId()) Async_HandleCheckAndroidID();
}

Task<> GameLoadingUI::Async_HandleCheckAndroidID() {
    Log("Async_HandleCheckAndroidID");
    const bool returning = co_await account::HasEarlierAccount();
    // Neither task is awaited, so this one never learns how the login or sign-up ended.
    returning ? Async_HandleLogin() : Async_HandleSignupGuestUser();
}

Task<> GameLoadingUI::Async_HandleLogin() {
    Log("Async_HandleLogin");
    return CompleteTransfer(account::LogInByDevice());
}

Task<> GameLoadingUI::Async_HandleSignupGuestUser() {
    Log("Async_HandleSignupGuestUser");
    return CompleteTransfer(account::SignUpGuest());
}

Task<> GameLoadingUI::Async_UploadData() {
    return CompleteTransfer(account::Upload());
}

}  // namespace pelmora
