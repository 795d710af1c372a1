#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/leader_board_data.h"
#include "data/prelude.h"
#include "engine/scene/callback.h"
#include "engine/scene/task.h"

namespace pelmora {

class DatabaseLink;

using Del_DBDelegate = Event<>;

/// The player tables, `base` and `playerdata`. Every scene has one. The operations are static because they go on when
/// the scene ends; they run in the order asked, and a task fails with a DatabaseError unless said otherwise.
class DbControl final : public Component {
public:
    static inline Handle<DbControl> m_Current;

    static Task<bool> CheckRepeatedEmail(std::string email);
    static Task<bool> CheckAndroidID(std::string deviceId);
    static Task<bool> CheckCredentials(std::string email, std::string password);
    /// The highest account id, 0 when there is none.
    static Task<int> GetLastUSerID(int unused = 0);
    /// The phone takes that account as its own, still to be downloaded.
    static Task<std::optional<std::string>> GetEmailByAndroidID(std::string deviceId);

    /// The phone takes the new account, with its id, as its own.
    static Task<> InsertDataAsync(std::string name, std::string email, std::string password, std::string deviceId);
    /// The same for a guest, who is named after the id. An attempt whose answer was lost can be repeated with the
    /// same password. False, and nothing changes, when the device has some other account.
    static Task<bool> InsertGuestAsync(std::string password, std::string deviceId);
    static Task<> InsertDataToPlayerDataAsync(int userId);

    // These raise OnInsertedData, or show the database error dialog.
    static Task<> UpdateEmailPasswordInDatabaseAsync(std::string newEmail, std::string newPassword,
                                                     std::string oldEmail);
    static Task<> UpdateNameInDatabaseAsync(std::string email, std::string newName);
    static Task<> UpdateAvatarInDatabaseAsync(std::string email, int pictureNumber);
    static Task<> SavePlayersUnlockAsync(std::string email);

    /// Finds out whether a change of e-mail whose answer was lost took place, and follows it if so.
    static Task<> SettleEmailChange();

    // The uploads refuse while PlayerData::m_DownloadPending is set.
    static Task<> SaveDataToDatabaseBASEAsync(std::string email);
    static Task<> SaveDataToDatabasePLAYERDATAAsync(int userId);

    // The downloads apply and save a whole row. They do not fail: they show the error dialog and answer false.
    static Task<bool> GetDataFromDatabaseAsync(std::string email);
    static Task<bool> GetDataFromPlayerDataAsync(int userId);

    /// The ten highest levels; nothing after a failure.
    static Task<std::optional<std::vector<LeaderBoardData>>> GetLeaderBoardDataFromDatabaseAsync();
    static Task<> GetThisPlayerRank(std::string email);

    static void SaveCredentials(std::string name, std::string email, std::string password);
    /// Fails every operation that is under way, at once.
    static void CloseDBConnections();

    Del_DBDelegate OnInsertedData;
    Del_DBDelegate OnUploaddData;
    /// The store has given the phone a new name, e-mail or whole account, perhaps behind an open screen.
    Del_DBDelegate OnIdentityChanged;
    bool m_PlayerInTopTen = false;
    int m_MainPlayerRank = 0;

private:
    void OnCreate() override { m_Current = this; }

    static DatabaseLink& Link();
};

}  // namespace pelmora
