#include "backend/store/player_rows.h"

#include "backend/store/exchanging_jsons.h"
#include "engine/device/device.h"

namespace pelmora {
namespace {

/// Beyond any real play, and low enough for the experience rule to count with.
constexpr int kHighestCount = 100'000'000;

template <class Test>
int CheckedInt(const DatabaseRow& row, std::string_view column, const Test& isValid) {
    const int value = row.Int(column);
    if (!isValid(value)) throw DatabaseError(fmt::format("column {} holds {}, which is out of range", column, value));
    return value;
}

int Count(const DatabaseRow& row, std::string_view column) {
    return CheckedInt(row, column, [](int value) { return value >= 0 && value <= kHighestCount; });
}

int Balance(const DatabaseRow& row, std::string_view column) {
    return CheckedInt(row, column, [](int value) { return value >= -kHighestCount && value <= kHighestCount; });
}

template <class List>
int Position(const DatabaseRow& row, std::string_view column, const List& list) {
    return CheckedInt(row, column, [&](int value) { return InList(value, list); });
}

/// The JSON columns of a progress row.
struct ProgressTexts {
    std::string players, stadiums, balls, kits, weathers, upgrades, squad, achievements;

    static ProgressTexts OfPhone() {
        Contents& contents = Shared<Contents>();
        ExchangingJsons& jsons = *ExchangingJsons::m_Current;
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
    PlayerData player = Shared<PlayerData>();
    player.m_UserID = row.Int("m_ID");
    player.m_PlayerName = row.Text("m_Name");
    player.m_PlayerEmail = row.Text("m_Email");
    player.m_PlayerLevel = Count(row, "m_PlayerLevel");
    player.m_PlayerImageNum =
        CheckedInt(row, "m_PhotoNum", [](int number) { return Shared<Contents>().IsPictureNumber(number); });
    if (const auto avatar = DataBase_PlayerAvatarParts::FromJson(row.Text("m_AvatarParts"))) {
        player.m_PlayerAvatarParts = avatar->WholeAvatar().value_or(player.m_PlayerAvatarParts);
    }
    const int coins = Balance(row, "m_Coin"), gems = Balance(row, "m_Gem");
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
    const int stadium = Position(row, "m_StadiumNum", contents.m_Stadiums);
    const int ball = Position(row, "m_BallNum", contents.m_Balls);
    const int kit = Position(row, "m_KitNum", contents.m_Kits);
    const int weather = Position(row, "m_WeatherNum", contents.m_Weathers);

    const ProgressTexts before = ProgressTexts::OfPhone();
    try {
        ProgressTexts::OfRow(row).Apply();
    } catch (const std::runtime_error&) {
        before.Apply();
        throw;
    }

    DataStorage& storage = Shared<DataStorage>();
    storage.m_FieldNumber = stadium;
    storage.m_BallNumber = ball;
    storage.m_KitNumber = kit;
    storage.m_WeatherNumber = weather;
}

}  // namespace pelmora
