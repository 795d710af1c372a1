/*
 * Builds the UPDATE statements for an account's two rows and puts downloaded rows back into the
 * shared records. Uploads gather their values from PlayerData, DataStorage and the JSON texts.
 * Downloads read and check the plain columns before they write shared state; the JSON columns are
 * applied one after another and undone from a snapshot if one fails. ExchangingJsons::m_Current
 * must be set before either upload or ApplyProgressRow runs.
 */
#include "backend/store/player_rows.h"

#include "backend/store/exchanging_jsons.h"
#include "engine/core/data_file.h"
#include "engine/device/device.h"

namespace pelmora {
namespace {

constexpr int kHighestCount = DataStorage::kHighestCount;

// A NULL or a column that is not a whole number cannot be read at all, and fails the row. A number that this game
// does not know reads as the fallback.
template <class Test>
int CheckedInt(const DatabaseRow& row, std::string_view column, const Test& isKnown, int fallback) {
    const int value = row.Int(column);
    return KnownOr(column, value, isKnown(value), fallback);
}

int Count(const DatabaseRow& row, std::string_view column, int fallback = 0) {
    return CheckedInt(row, column, DataStorage::IsCount, fallback);
}

// A balance may be negative: the range runs from -kHighestCount to kHighestCount, both ends
// included.
int Balance(const DatabaseRow& row, std::string_view column, int fallback) {
    return CheckedInt(
        row, column, [](int value) { return value >= -kHighestCount && value <= kHighestCount; }, fallback);
}

// Checks a position against the list it points into; one that is not in the list reads as 0, the
// first entry.
template <class List>
int Position(const DatabaseRow& row, std::string_view column, const List& list) {
    return CheckedInt(
        row, column, [&](int value) { return InList(value, list); }, 0);
}

/// The avatar of the row, or the one of a new player when this game does not know one of its parts.
AvatarPartNumbers Avatar(const DatabaseRow& row, const AvatarPartNumbers& current) {
    try {
        const auto avatar = DataBase_PlayerAvatarParts::FromJson(row.Text("m_AvatarParts"));
        // Two cases keep the current avatar: an empty text, for which FromJson gives no record,
        // and a list too short for a whole face. A malformed text or an unknown part throws a
        // DataError and ends in the handler below instead.
        return avatar ? avatar->WholeAvatar().value_or(current) : current;
    } catch (const DataError& error) {
        Log("The account's avatar cannot be shown ({}); it reads as a new player's", error.what());
        return {};
    }
}

/// The JSON columns of a progress row.
struct ProgressTexts {
    std::string players, stadiums, balls, kits, weathers, upgrades, squad, achievements;

    static ProgressTexts OfPhone() {
        Contents& contents = Shared<Contents>();
        ExchangingJsons& jsons = *ExchangingJsons::m_Current;
        // Has to come first, because the squad and achievement texts are copied from members that
        // it rebuilds. The other texts are made here straight from the catalogue.
        jsons.UpdateJsons();
        return {.players = ExchangingJsons::CreateUnlocksJson(contents.m_Players),
                .stadiums = ExchangingJsons::CreateUnlocksJson(contents.m_Stadiums),
                .balls = ExchangingJsons::CreateUnlocksJson(contents.m_Balls),
                .kits = ExchangingJsons::CreateUnlocksJson(contents.m_Kits),
                .weathers = ExchangingJsons::CreateUnlocksJson(contents.m_Weathers),
                .upgrades = ExchangingJsons::CreateUpgradesJson(contents.m_Players),
                .squad = jsons.m_SoccerPlayerNumJson,
                .achievements = jsons.m_PlayerAchievementsJson};
    }

    static ProgressTexts OfRow(const DatabaseRow& row) {
        return {.players = row.Text("m_SoccerPlayers"),
                .stadiums = row.Text("m_Stadiums"),
                .balls = row.Text("m_Balls"),
                .kits = row.Text("m_Kits"),
                .weathers = row.Text("m_Weathers"),
                .upgrades = row.Text("m_PlayerUpgrades"),
                .squad = row.Text("m_SoccerPlayersNum"),
                .achievements = row.Text("m_PlayerAchievements")};
    }

    // Each call changes the phone's state at once, so a DataError halfway leaves the earlier
    // columns applied. A caller that needs all or nothing must keep a snapshot, as
    // ApplyProgressRow does.
    void Apply() const {
        Contents& contents = Shared<Contents>();
        ExchangingJsons& jsons = *ExchangingJsons::m_Current;
        jsons.UpdatePlayersUnlocks(players);
        jsons.UpdateItemsUnlocks(contents.m_Stadiums, stadiums);
        jsons.UpdateItemsUnlocks(contents.m_Balls, balls);
        jsons.UpdateItemsUnlocks(contents.m_Kits, kits);
        jsons.UpdateItemsUnlocks(contents.m_Weathers, weathers);
        jsons.UpdateItemsUpgrades(contents.m_Players, upgrades);
        jsons.InsertSoccerPlayerNums(squad);
        jsons.UpdateAchievements(achievements);
    }
};

}  // namespace

// Sends the avatar text as UpdateJsons last built it, so call that first if the avatar has
// changed. The email only selects the row and is not itself updated.
RowUpload AccountRowUpload(const std::string& email) {
    const PlayerData& player = Shared<PlayerData>();
    const DataStorage& storage = Shared<DataStorage>();
    return {
        "UPDATE base SET m_Name = @newname, m_PhotoNum = @photonum, m_PlayerLevel = @playerlevel, "
        "m_PlayerXP = @playerxp, m_Coin = @playercoin, m_Gem = @playergem, m_AvatarParts = @newplayeravatarparts, "
        "m_ModifiedDate = @modifieddate, m_WinCount = @wincount WHERE m_Email = @email",
        {{"@newname", player.m_PlayerName},
         {"@email", email},
         {"@photonum", player.m_PlayerImageNum},
         {"@playerlevel", player.m_PlayerLevel},
         {"@playerxp", storage.m_PlayerXP},
         {"@playercoin", storage.Coin},
         {"@playergem", storage.Gem},
         {"@newplayeravatarparts", ExchangingJsons::m_Current->m_PlayerAvatarPartsJson},
         {"@modifieddate", Shared<Device>().Now().ToText()},
         {"@wincount", storage.m_WinCount}}};
}

// Refreshes its texts through OfPhone, so it needs no earlier UpdateJsons. The UPDATE matches
// nothing while the account has no progress row; kEnsureProgressRow creates one.
RowUpload ProgressRowUpload(int userId) {
    const DataStorage& storage = Shared<DataStorage>();
    const ProgressTexts texts = ProgressTexts::OfPhone();
    return {
        "UPDATE playerdata SET m_SoccerPlayers = @newsoccerplayers, m_Stadiums = @newstadiums, m_Balls = @newball, "
        "m_Kits = @newkits, m_BallNum = @newballnum, m_StadiumNum = @newstadiumnum, m_KitNum = @newkitnum, "
        "m_SoccerPlayersNum = @newsoccerplayersnum, m_PlayerUpgrades = @newplayerupgrades, "
        "m_WeatherNum = @newweathernum, m_Weathers = @newweather, m_PlayerAchievements = @newplayerachievements "
        "WHERE m_ID = @userId",
        {{"@userId", userId},
         {"@newsoccerplayers", texts.players},
         {"@newstadiums", texts.stadiums},
         {"@newball", texts.balls},
         {"@newkits", texts.kits},
         {"@newweather", texts.weathers},
         {"@newballnum", storage.m_BallNumber},
         {"@newstadiumnum", storage.m_FieldNumber},
         {"@newkitnum", storage.m_KitNumber},
         {"@newweathernum", storage.m_WeatherNumber},
         {"@newsoccerplayersnum", texts.squad},
         {"@newplayerupgrades", texts.upgrades},
         {"@newplayerachievements", texts.achievements}}};
}

void ApplyAccountRow(const DatabaseRow& row) {
    const PlayerData fresh;
    // Works on a copy, because the reads below may throw; the shared record stays as it was until
    // the last column has been read.
    PlayerData player = Shared<PlayerData>();
    player.m_UserID = row.Int("m_ID");
    player.m_PlayerName = row.Text("m_Name");
    player.m_PlayerEmail = row.Text("m_Email");
    player.m_PlayerLevel = Count(row, "m_PlayerLevel", fresh.m_PlayerLevel);
    player.m_PlayerImageNum = CheckedInt(
        row, "m_PhotoNum", [](int number) { return Shared<Contents>().IsPictureNumber(number); },
        fresh.m_PlayerImageNum);
    player.m_PlayerAvatarParts = Avatar(row, player.m_PlayerAvatarParts);
    // These are read before the first write to shared state, so that a NULL in m_WinCount, the
    // last column read, still leaves the name and the balances untouched. An out-of-range coin
    // balance reads as kStartingCoins, an out-of-range gem balance as 0.
    const int coins = Balance(row, "m_Coin", DataStorage::kStartingCoins), gems = Balance(row, "m_Gem", 0);
    const int xp = Count(row, "m_PlayerXP"), wins = Count(row, "m_WinCount");

    Shared<PlayerData>() = std::move(player);
    DataStorage& storage = Shared<DataStorage>();
    storage.Coin = coins;
    storage.Gem = gems;
    storage.m_PlayerXP = xp;
    storage.m_WinCount = wins;
}

void ApplyProgressRow(const DatabaseRow& row) {
    const Contents& contents = Shared<Contents>();
    // Read ahead of the texts, so that an unreadable position throws before any unlock has
    // changed.
    const int stadium = Position(row, "m_StadiumNum", contents.m_Stadiums);
    const int ball = Position(row, "m_BallNum", contents.m_Balls);
    const int kit = Position(row, "m_KitNum", contents.m_Kits);
    const int weather = Position(row, "m_WeatherNum", contents.m_Weathers);

    // Keeps the phone's present state as texts. If the row's squad text is malformed, its unlocks
    // and upgrades are already in place by then; applying this snapshot puts the old ones back,
    // and the original error goes on to the caller.
    const ProgressTexts before = ProgressTexts::OfPhone();
    try {
        ProgressTexts::OfRow(row).Apply();
    } catch (const std::runtime_error&) {
        before.Apply();
        throw;
    }

    // Reached only when all the texts were applied, so the selected positions change together with
    // the unlocks or not at all.
    DataStorage& storage = Shared<DataStorage>();
    storage.m_FieldNumber = stadium;
    storage.m_BallNumber = ball;
    storage.m_KitNumber = kit;
    storage.m_WeatherNumber = weather;
}

}  // namespace pelmora
