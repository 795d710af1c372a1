/*
 * Takes the player from the hub to an online match. A tap runs Co_Multiplayer, which waits for the
 * version check to finish. With a current version it goes through Co_EnsureAccount, compares the
 * coins with the entry fee and leaves for matchmaking or offers the coin shop. With an outdated
 * one it offers the update, and with no answer it reports the server as unreachable. A guest
 * sign-up runs as a task of its own beside that routine, and its waiting panel doubles as the sign
 * that the player has stopped it.
 */
#include "backend/account/account.h"
#include "backend/store/db_control.h"
#include "backend/web/check_version.h"
#include "data/sound_gallery.h"
#include "data/store_links.h"
#include "menus/hub/main_menu_ui.h"
#include "menus/shop/open_shop.h"
#include "online/client_control.h"
#include "online/lobby/online_lobby_control.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Message kOutOfDate{11, 27}, kTooFewCoins{41, 7}, kAccountCreated{22, 3};
constexpr int kNoConnectionPicture = 5;
constexpr float kSignUpPause = 1, kAccountNoticeSeconds = 3;

void ShowServerUnreachable() {
    ShowTextNotice("hub.no-server", MessagePicture(kNoConnectionPicture));
}

}  // namespace

void MainMenuUI::BtnMultiplayer() {
    // While one Co_Multiplayer is running, a further tap starts nothing and only plays the sound.
    if (RequireInternet(NoticeLife::UntilClosed) && !m_IsCheckingMulti) Run(Co_Multiplayer());
    SoundGallery::PlaySound("pop1");
}

Routine MainMenuUI::Co_Multiplayer() {
    m_IsCheckingMulti = true;
    m_MultiWait->SetActive(true);
    co_await Co_AskServer();

    if (CheckVersion::m_Main->m_CurrectVersion) {
        co_await Co_EnsureAccount();
        if (m_DataStorage.Coin < OnlineLobbyControl::kEntryFee) {
            ShowDialog(UIMessage_B::kNotice, kTooFewCoins).f_Clicked_OK = {*this, &MainMenuUI::ShowCoinShop};
        } else {
            LeaveFor("FindMatchUI");
            ClientControl::Current->StartConnection();
        }
    } else if (IsServerThere()) {
        auto& dialog = ShowDialog(UIMessage_B::kUpdateGame, kOutOfDate);
        dialog.f_Clicked_UpdateGame = {*this, &MainMenuUI::UpdateGameFromStore};
        dialog.f_Clicked_Exit = {*this, &MainMenuUI::CloseUpdateMenu};
    }
    m_MultiWait->SetActive(false);
    m_IsCheckingMulti = false;
}

Routine MainMenuUI::Co_CheckOnline() {
    constexpr float kPause = 0.2f;
    co_await Seconds(kPause);
    if (!RequireInternet(NoticeLife::UntilClosed)) co_return;
    LeaveFor("ConnectLobbyUI");
    ClientControl::Current->StartConnection();
}

Routine MainMenuUI::Co_AskServer() {
    CheckVersion& check = *CheckVersion::m_Main;
    // A check that has finished without an answer is started again, while one still under way is
    // simply waited for. m_GotVersion ends the wait below, and m_Answered tells the callers
    // whether the server replied.
    if (check.m_GotVersion && !check.m_Answered) check.DoCheckVersion();
    while (!check.m_GotVersion) co_await NextFrame();
}

// More than a query: without an answer it also shows the notice, which is why Co_Multiplayer has
// no further branch for that case.
bool MainMenuUI::IsServerThere() {
    if (!CheckVersion::m_Main->m_Answered) ShowServerUnreachable();
    return CheckVersion::m_Main->m_Answered;
}

bool MainMenuUI::ShowCoinShop() {
    OpenShop(shop_tab::kCoins);
    return true;
}

bool MainMenuUI::UpdateGameFromStore() {
    store::OpenGamePage();
    return true;
}

Routine MainMenuUI::Co_EnsureAccount() {
    if (m_PlayerData.m_PlayerEmail.empty() && !m_AllowCreateRandomUser) {
        DbControl::CloseDBConnections();
        m_AllowCreateRandomUser = true;
        Async_HandleSignupGuestUser();
    }
    co_await Seconds(kSignUpPause);
}

Task<> MainMenuUI::Async_HandleSignupGuestUser() {
    m_WaitingPanel->SetActive(true);
    const bool created = co_await Succeeds(account::Obtain());
    // Read before the next line hides the panel, or it would be true every time. A panel that is
    // already hidden means BtnStopCreaingAccount was pressed, and then a failure needs no notice.
    const bool stopped = !m_WaitingPanel->IsActive();
    m_WaitingPanel->SetActive(false);
    if (created) {
        ShowNotice(kAccountCreated).AutoCloseMessage(kAccountNoticeSeconds);
        ShowTeam();
        m_AllowCreateRandomUser = false;
    } else if (!stopped) {
        ShowServerUnreachable();
    }
}

void MainMenuUI::BtnStopCreaingAccount() {
    m_WaitingPanel->SetActive(false);
    DbControl::CloseDBConnections();
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
