/*
 * Reads and changes the player's rows in the database and keeps the identity saved on the phone in
 * step with them. An operation prepares its values on the main thread, hands a job to the one
 * shared link and awaits it. PlayerData follows after success, with the unconfirmed e-mail as the
 * exception: it is saved before the request. Events go to the DbControl of the current scene,
 * which may differ from the one in which the operation began.
 */
#include "backend/store/db_control.h"

#include "backend/store/database_link.h"
#include "backend/store/exchanging_jsons.h"
#include "backend/store/player_rows.h"
#include "engine/device/device.h"
#include "engine/storage/secrets.h"

namespace pelmora {
namespace {

// A type of its own gives this store its own entry in Shared(), and with it its own worker and
// order of jobs.
struct PlayerDatabase : DatabaseLink {};

struct Identity {
    int id = 0;
    std::string name, email;
};

/// Whether the row's password is this one. A row that holds the password itself, as older rows do, matches once and
/// is given its hash in its place.
bool MatchesPassword(Connection& connection, const DatabaseRow& row, const std::string& password) {
    const std::string stored = row.Text("m_Password");
    if (IsPasswordHash(stored)) return VerifyPassword(stored, password);
    // A row without a password matches nothing, not even an empty password.
    if (stored.empty() || stored != password) return false;
    const int id = row.Int("m_ID");
    // The WHERE clause repeats the old password, so a password that was changed since the row was
    // read is not overwritten. Matching no row is no error here, hence Execute and not WriteRow.
    connection.Execute("UPDATE base SET m_Password = @hash WHERE m_ID = @id AND m_Password = @password",
                       {{"@hash", HashPassword(password)}, {"@id", id}, {"@password", stored}});
    Log("The password of account {} was kept as it is; it has its hash now", id);
    return true;
}

/// A row of `base` to be, made on the main thread and inserted on the worker.
struct NewAccount {
    std::string password, deviceId;
    // Read when the struct is made, so the job need not ask the Device from the worker.
    std::string date = Shared<Device>().Now().ToText();

    // The password is hashed here, inside the job, which keeps that work off the main thread.
    WriteResult Insert(Connection& connection, const std::string& name, const std::string& email) const {
        return connection.Execute(
            "INSERT INTO base (m_Name, m_Email, m_Password, m_ModifiedDate, m_AndroidID) "
            "VALUES (@name, @email, @password, @modifieddate, @androidid)",
            {{"@name", name},
             {"@email", email},
             {"@password", HashPassword(password)},
             {"@modifieddate", date},
             {"@androidid", deviceId}});
    }

    // There are three outcomes. A device without rows gets a new guest. If one of its rows has
    // this password, that account is returned, as when an earlier insert succeeded but its answer
    // was lost. If it has rows but none with this password, the result is empty and nothing is
    // inserted.
    std::optional<Identity> InsertAsGuest(Connection& connection, const std::string& mailDomain) const {
        const auto earlier =
            connection.Query("SELECT m_ID, m_Name, m_Email, m_Password FROM base WHERE m_AndroidID = @androidid",
                             {{"@androidid", deviceId}});
        for (const DatabaseRow& row : earlier) {
            if (!MatchesPassword(connection, row, password)) continue;
            return Identity{row.Int("m_ID"), row.Text("m_Name"), row.Text("m_Email")};
        }
        if (!earlier.empty()) return std::nullopt;

        Identity guest;
        // The name needs the id, which exists only after the insert: id 57 gives the name guest57.
        // One transaction covers both steps, so a failure in the second leaves no nameless row
        // behind.
        connection.Transaction([&] {
            // Until the id is known, something that no other row holds stands in for the e-mail.
            guest.id = Insert(connection, "", RandomSecret()).insertedId;
            guest.name = fmt::format("guest{}", guest.id);
            guest.email = fmt::format("{}@{}", guest.name, mailDomain);
            WriteRow(connection, "UPDATE base SET m_Name = @name, m_Email = @email WHERE m_ID = @id",
                     {{"@name", guest.name}, {"@email", guest.email}, {"@id", guest.id}});
        });
        return guest;
    }
};

// The id and the cleared mark are set before SaveCredentials, because its SaveData is what writes
// them to the phone. Uploads are allowed from then on, since nothing of this account waits to be
// downloaded.
void AdoptNewAccount(Identity identity, std::string password) {
    PlayerData& player = Shared<PlayerData>();
    player.m_UserID = identity.id;
    player.m_DownloadPending = false;
    DbControl::SaveCredentials(std::move(identity.name), std::move(identity.email), std::move(password));
    Log("info saved");
}

void RaiseInsertedData() {
    // Called after a co_await, when the scene that asked may be gone.
    if (DbControl::m_Current) DbControl::m_Current->OnInsertedData.Raise();
}

}  // namespace

DatabaseLink& DbControl::Link() {
    return Shared<PlayerDatabase>();
}

void DbControl::CloseDBConnections() {
    Link().Abort();
}

void DbControl::SaveCredentials(std::string name, std::string email, std::string password) {
    PlayerData& player = Shared<PlayerData>();
    player.m_PlayerName = std::move(name);
    player.m_PlayerEmail = std::move(email);
    player.m_PlayerPassword = std::move(password);
    player.SaveData();
    // Raised after the fields are set and saved, so subscribers read the new identity.
    if (m_Current) m_Current->OnIdentityChanged.Raise();
}

Task<bool> DbControl::CheckRepeatedEmail(std::string email) {
    auto query = Link().Query("SELECT m_Email FROM base WHERE m_Email = @email", {{"@email", email}});
    const bool taken = !(co_await query).empty();
    if (taken) Log("We have equal Email {}", email);
    co_return taken;
}

Task<bool> DbControl::CheckAndroidID(std::string deviceId) {
    auto query =
        Link().Query("SELECT m_AndroidID FROM base WHERE m_AndroidID = @m_AndroidID", {{"@m_AndroidID", deviceId}});
    // The failure is logged and passed on, so the caller can tell an unanswered question from a
    // device that is not known.
    try {
        const bool known = !(co_await query).empty();
        Log("{}", known ? "We have the android id" : "We DON'T have the android id");
        co_return known;
    } catch (const DatabaseError& error) {
        LogError("Error checking Android ID: {}", Excerpt(error.what()));
        throw;
    }
}

Task<bool> DbControl::CheckCredentials(std::string email, std::string password) {
    // The lookup and the comparison form one job, because MatchesPassword may write the hash over
    // the same connection.
    auto check = Link().Run([=](Connection& connection) {
        const auto rows =
            connection.Query("SELECT m_ID, m_Password FROM base WHERE m_Email = @email", {{"@email", email}});
        // An unknown e-mail and a wrong password both give false.
        return !rows.empty() && MatchesPassword(connection, rows.front(), password);
    });
    const bool valid = co_await check;
    if (valid) Log("Valid credentials for email: {}", email);
    co_return valid;
}

Task<int> DbControl::GetLastUSerID(int /*unused*/) {
    // MAX over an empty table is NULL, which IFNULL turns into 0.
    return Link().Run(
        [](Connection& connection) { return connection.Scalar("SELECT IFNULL(MAX(m_ID), 0) FROM base"); });
}

Task<std::optional<std::string>> DbControl::GetEmailByAndroidID(std::string deviceId) {
    auto query = Link().Query("SELECT m_Email FROM base WHERE m_AndroidID = @androidid", {{"@androidid", deviceId}});
    const auto rows = co_await query;
    if (rows.empty()) co_return std::nullopt;

    PlayerData& player = Shared<PlayerData>();
    player.m_PlayerEmail = rows.front().Text("m_Email");
    // Saved together with the e-mail, so that even after a restart the uploads refuse to put this
    // phone's data over an account it has not yet fetched.
    player.m_DownloadPending = true;
    player.SaveData();
    co_return player.m_PlayerEmail;
}

Task<> DbControl::InsertDataAsync(std::string name, std::string email, std::string password, std::string deviceId) {
    const NewAccount account{password, deviceId};
    auto insert = Link().Run([=](Connection& connection) { return account.Insert(connection, name, email); });
    // Reported throws again after logging, so the account is adopted only when its row exists.
    const WriteResult result = co_await Reported(insert);
    AdoptNewAccount({result.insertedId, name, email}, password);
}

Task<bool> DbControl::InsertGuestAsync(std::string password, std::string deviceId) {
    const NewAccount account{password, deviceId};
    const std::string domain = Shared<Settings>().guestMailDomain;
    auto insert = Link().Run([=](Connection& connection) { return account.InsertAsGuest(connection, domain); });
    const std::optional<Identity> guest = co_await Reported(insert);
    // Without a value the phone keeps the identity it had.
    if (guest) AdoptNewAccount(*guest, password);
    co_return guest.has_value();
}

Task<> DbControl::InsertDataToPlayerDataAsync(int userId) {
    auto insert = Link().Write(kEnsureProgressRow, {{"@userId", userId}});
    co_await Reported(insert);
    Log("second table saved");
}

Task<> DbControl::UpdateEmailPasswordInDatabaseAsync(std::string newEmail, std::string newPassword,
                                                     std::string oldEmail) {
    PlayerData& player = Shared<PlayerData>();
    // Saved before the request goes out. If the answer is lost, even through a restart,
    // SettleEmailChange finds the address here and asks the database about it. A failed update
    // leaves it in place for the same reason.
    player.m_UnconfirmedEmail = newEmail;
    player.SaveData();

    auto update = Link().Run([=](Connection& connection) {
        return WriteRow(
            connection, "UPDATE base SET m_Email = @newemail, m_Password = @newpassword WHERE m_Email = @oldemail",
            {{"@oldemail", oldEmail}, {"@newemail", newEmail}, {"@newpassword", HashPassword(newPassword)}});
    });
    co_await Reported(update, ErrorDialog::Show);
    // Cleared before SaveCredentials, so that one save writes both the new e-mail and the empty
    // mark.
    player.m_UnconfirmedEmail.clear();
    SaveCredentials(player.m_PlayerName, newEmail, newPassword);
    RaiseInsertedData();
    Log("Email/PasswordSavedSuccessfully");
}

Task<> DbControl::SettleEmailChange() {
    PlayerData& player = Shared<PlayerData>();
    if (player.m_UnconfirmedEmail.empty()) co_return;

    // The address must be in the row with the phone's own id; the same address in another row
    // would not show that this change took place. If the query fails, the mark stays and the
    // question can be asked again.
    auto query = Link().Query("SELECT m_ID FROM base WHERE m_ID = @userid AND m_Email = @email",
                              {{"@userid", player.m_UserID}, {"@email", player.m_UnconfirmedEmail}});
    const bool tookPlace = !(co_await query).empty();
    // Read only after the wait, in which a change that succeeded may have cleared it. The second
    // check for empty keeps that case from wiping the player's e-mail.
    const std::string email = std::exchange(player.m_UnconfirmedEmail, {});
    if (tookPlace && !email.empty()) player.m_PlayerEmail = email;
    player.SaveData();
}

Task<> DbControl::UpdateNameInDatabaseAsync(std::string email, std::string newName) {
    auto update = Link().Write("UPDATE base SET m_Name = @newname WHERE m_Email = @email",
                               {{"@email", email}, {"@newname", newName}});
    co_await Reported(update, ErrorDialog::Show);
    // SaveCredentials sets all three values, so the current password is handed through unchanged.
    SaveCredentials(newName, email, Shared<PlayerData>().m_PlayerPassword);
    RaiseInsertedData();
    Log("NameSavedSuccessfully");
}

Task<> DbControl::UpdateAvatarInDatabaseAsync(std::string email, int pictureNumber) {
    // The avatar parts come from the text last built by ExchangingJsons::UpdateJsons, so that must
    // have run since the avatar changed, or the row gets the earlier parts.
    auto update = Link().Write(
        "UPDATE base SET m_AvatarParts = @newplayeravatarparts, m_PhotoNum = @newphotonum WHERE m_Email = @email",
        {{"@email", email},
         {"@newphotonum", pictureNumber},
         {"@newplayeravatarparts", ExchangingJsons::m_Current->m_PlayerAvatarPartsJson}});
    co_await Reported(update, ErrorDialog::Show);
    RaiseInsertedData();
    Log("AvatarSavedSuccessfully");
}

Task<> DbControl::SavePlayersUnlockAsync(std::string email) {
    // The flags are gathered from the catalogue at the time of the call; unlocks made while the
    // write waits are not in it.
    auto update = Link().Write(
        "UPDATE base SET m_Players = @newPlayers WHERE m_Email = @email",
        {{"@email", email}, {"@newPlayers", ExchangingJsons::CreateUnlocksJson(Shared<Contents>().m_Players)}});
    co_await Reported(update, ErrorDialog::Show);
    RaiseInsertedData();
    Log("AvatarSavedSuccessfully");
}

}  // namespace pelmora
