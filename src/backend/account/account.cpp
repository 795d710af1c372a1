#include "backend/account/account.h"

#include "backend/account/android_id_manager.h"
#include "backend/store/db_control.h"
#include "backend/store/exchanging_jsons.h"
#include "data/settings.h"
#include "engine/storage/secrets.h"

namespace pelmora::account {
namespace {

constexpr int kDeviceIdReads = 5;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

}  // namespace

bool StoreDeviceId() {
    for (int read = 0; read < kDeviceIdReads; ++read) {
        const std::string id = AndroidIDManager::GetAndroidID();
        // The id logs its holder into the account, so it stays out of the log.
        Log("m_AndroidID: {}", id.empty() ? "none yet" : "read");
        if (id.empty()) continue;
        PlayerData& player = Shared<PlayerData>();
        // A password that has outlived its save would pass for an unfinished sign-up, and the empty phone would be
        // uploaded over the account.
        if (player.m_AndroidID.empty() && player.m_PlayerEmail.empty()) player.m_PlayerPassword.clear();
        player.m_AndroidID = id;
        player.SaveData();
        return true;
    }
    return false;
}

bool IsGuestEmail(const std::string& email) {
    return email.ends_with("@" + Shared<Settings>().guestMailDomain);
}

Task<bool> HasEarlierAccount() {
    const PlayerData& player = Shared<PlayerData>();
    const bool known = co_await DbControl::CheckAndroidID(player.m_AndroidID);
    co_return known&& player.m_PlayerPassword.empty();
}

Task<> LogInByDevice() {
    PlayerData& player = Shared<PlayerData>();
    const std::optional<std::string> email = co_await DbControl::GetEmailByAndroidID(player.m_AndroidID);
    Require(email.has_value(), "the device has no account");
    // The real password is not to be had, but the screens take an account without one for no account.
    player.m_PlayerPassword = RandomSecret();
    player.SaveData();
    co_await Download(*email, player.m_PlayerPassword);
}

Task<> SignUpGuest() {
    PlayerData& player = Shared<PlayerData>();
    // Kept before it is sent: should the answer be lost, it is how the phone knows the row for its own, and so does
    // not download a blank account over what has been played since.
    if (player.m_PlayerPassword.empty()) {
        player.m_PlayerPassword = RandomSecret();
        player.SaveData();
    }
    const bool isOwn = co_await DbControl::InsertGuestAsync(player.m_PlayerPassword, player.m_AndroidID);
    if (!isOwn) co_return co_await LogInByDevice();
    Log("Guest User Created SUCCESSFULLY");
    co_await DbControl::InsertDataToPlayerDataAsync(player.m_UserID);
    Log("Guest User PlayerData Created SUCCESSFULLY");
}

Task<> Obtain() {
    Require(StoreDeviceId(), "the device has no id");
    const bool returning = co_await HasEarlierAccount();
    auto step = returning ? LogInByDevice() : SignUpGuest();
    co_await step;
}

Task<> Register(std::string email, std::string password) {
    if (Shared<PlayerData>().m_PlayerEmail.empty()) co_await Obtain();
    co_await DbControl::SettleEmailChange();
    co_await DbControl::UpdateEmailPasswordInDatabaseAsync(email, password, Shared<PlayerData>().m_PlayerEmail);
}

Task<> Download(std::string email, std::string password) {
    PlayerData& player = Shared<PlayerData>();
    const bool gotAccount = co_await DbControl::GetDataFromDatabaseAsync(email);
    Require(gotAccount, "the account was not downloaded");
    DbControl::SaveCredentials(player.m_PlayerName, player.m_PlayerEmail, password);
    Log("retrieve complete from base");
    Log("m_PlayerData.m_UserID{}", player.m_UserID);

    const bool gotProgress = co_await DbControl::GetDataFromPlayerDataAsync(player.m_UserID);
    Require(gotProgress, "the progress was not downloaded");
    Log("retrieve complete from player data");
}

Task<> Upload() {
    const PlayerData& player = Shared<PlayerData>();
    co_await DbControl::SettleEmailChange();
    if (player.m_DownloadPending) {
        // A look-up fails quietly, where a download would greet every start without a database with a dialog.
        const bool exists = co_await DbControl::CheckRepeatedEmail(player.m_PlayerEmail);
        Require(exists, "the account is gone");
        co_return co_await Download(player.m_PlayerEmail, player.m_PlayerPassword);
    }
    ExchangingJsons::m_Current->UpdateJsons();
    co_await DbControl::SaveDataToDatabaseBASEAsync(player.m_PlayerEmail);
    co_await DbControl::SaveDataToDatabasePLAYERDATAAsync(player.m_UserID);
}

}  // namespace pelmora::account
