/*
 * Gives the driver read and write access to the game's shared records by name, with JSON as the
 * common form. Each listed member becomes a Field, a pair of closures over the live member;
 * FieldsOf gathers those of one record and Records gathers the four records. DescribeRecords walks
 * them all to build a snapshot, and adds the match when one is running. SetField splits a path,
 * deals with the device and match paths first, and looks up everything else in the same table, so
 * a member listed for reading can be written as well.
 */
#include "driver/records.h"

#include <nlohmann/json.hpp>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "data/rozede_player_data.h"
#include "driver/match_state.h"
#include "match/ball/ball.h"

namespace pelmora {
namespace {

using nlohmann::json;

// Type-erased access to one member, so that members of different types fit in one map. Both
// closures hold a reference to the member, not its value: get reads what is there when it is
// called, and the record must outlive the Field.
struct Field {
    std::function<json()> get;
    std::function<void(const json&)> set;

    // T is deduced from the member, so each listed type must convert to JSON and back. When the
    // JSON holds an unfitting type, such as a string for a number, get<T>() throws and the
    // assignment does not take place.
    template <class T>
    explicit Field(T& value)
        : get([&value] { return json(value); }), set([&value](const json& wanted) { value = wanted.get<T>(); }) {}
};

using Fields = std::map<std::string, Field>;

// Expects a variable called record in scope, which is why every FieldsOf names its parameter so.
// The member's own name becomes the key: FIELD(Coin) pairs "Coin" with a Field over record.Coin,
// so renaming a member also changes the paths that scripts use.
#define FIELD(name) std::pair(#name, Field(record.name))

// A member can be seen and set from outside only if it is listed in one of these tables.
Fields FieldsOf(DataStorage& record) {
    return {FIELD(m_BazaarBuildType),
            FIELD(m_MyketBuildType),
            FIELD(Coin),
            FIELD(Gem),
            FIELD(m_PlayerXP),
            FIELD(m_KitNumber),
            FIELD(m_PlayersNumber),
            FIELD(m_GKGlovesNum),
            FIELD(m_ShoesNum),
            FIELD(m_WristNum),
            FIELD(m_ArmNum),
            FIELD(m_FieldNumber),
            FIELD(m_BallNumber),
            FIELD(m_WeatherNumber),
            FIELD(m_WinCount),
            FIELD(m_ShowTapsellErrorMessage),
            FIELD(MuteMusic),
            FIELD(m_UnlockFriendlyOnlineGame),
            FIELD(FullVersion),
            FIELD(m_PlayerCommented),
            FIELD(m_UnlockCupByVideo),
            FIELD(m_UnlockAsiaCupByVideo),
            FIELD(m_UnlockEuroCupByVideo),
            FIELD(m_UnlockCupForEver),
            FIELD(m_UnlockAsiaCupForEver),
            FIELD(m_GotDailyReward),
            FIELD(m_NotFirstTimeInGame),
            FIELD(m_DailyMessageMenuUI),
            FIELD(m_DailyMatchMenuUI),
            FIELD(PowerCounts),
            FIELD(PowerNums),
            FIELD(m_RewardWheelCount),
            FIELD(m_RandomReward),
            FIELD(VideoCountSeen),
            FIELD(m_PowersVideoCountSeen),
            FIELD(m_DayNumInGame),
            FIELD(m_CurrentRewardVideoRequest),
            FIELD(m_SubscribeDate)};
}

// The password is left out: it is never shown.
Fields FieldsOf(PlayerData& record) {
    return {FIELD(m_AndroidID),       FIELD(m_PlayerName),      FIELD(m_PlayerEmail),    FIELD(m_OnlineUID),
            FIELD(m_UserID),          FIELD(m_PlayerLevel),     FIELD(m_PlayerImageNum), FIELD(m_PlayerAvatarParts),
            FIELD(m_DownloadPending), FIELD(m_UnconfirmedEmail)};
}

Fields FieldsOf(RozedePlayerData& record) {
    return {FIELD(m_HasGroup),
            FIELD(m_CreatedGroup),
            FIELD(m_GroupName),
            FIELD(m_GroupID),
            FIELD(m_MembersEmails),
            FIELD(m_MembersNames),
            FIELD(m_MembersIds),
            FIELD(m_MemberCount),
            FIELD(m_MembersOnline),
            FIELD(m_GroupLevelLimit),
            FIELD(m_GroupTotalWin),
            FIELD(m_InFight),
            FIELD(m_OppGroupName),
            FIELD(m_OppGroupID),
            FIELD(m_OpponentMemberIds),
            FIELD(m_OpponentMemberNames),
            FIELD(m_PlayedWithMember),
            FIELD(m_GroupTotalWinFightCount),
            FIELD(m_MaxMatchCount),
            FIELD(m_MatchCount),
            FIELD(m_FightTimeCount),
            FIELD(m_TeamScore),
            FIELD(m_OpponentScore),
            FIELD(m_FightEnded),
            FIELD(m_FightID),
            FIELD(m_FightTeamNum),
            FIELD(m_NotFirstTimeInFight),
            FIELD(m_NeedToGetReward),
            FIELD(m_GotReward)};
}

Fields FieldsOf(GameplayData& record) {
    return {FIELD(m_GameMode),
            FIELD(m_MatchMode),
            FIELD(m_MyTeam),
            FIELD(m_GameEnded),
            FIELD(m_GameEndResult),
            FIELD(m_LostConnection),
            FIELD(m_PlayerOfflineCupMatch),
            FIELD(m_PlayerAsiaCupMatch),
            FIELD(m_PlayerIranCupMatch),
            FIELD(m_PlayerEnglishCupMatch),
            FIELD(m_PlayerEuroCupMatch),
            FIELD(m_IsClanMatch),
            FIELD(m_FieldNum),
            FIELD(m_BallNum),
            FIELD(m_WeatherNum),
            FIELD(m_PowerupCharge),
            FIELD(m_TutorialMod),
            FIELD(m_CheckReward),
            FIELD(m_DoubleCoinReceive),
            FIELD(m_PowerIngameUIButton),
            FIELD(m_PowerInStoreUI),
            FIELD(m_PowerUseCapacity),
            FIELD(m_CheckCompleteDataTransfer)};
}

#undef FIELD

// Built afresh on each call, which is cheap enough for a driver and copies only closures. Writing
// through a Field from a temporary map therefore still reaches the shared record.
std::map<std::string, Fields> Records() {
    return {{"DataStorage", FieldsOf(Shared<DataStorage>())},
            {"PlayerData", FieldsOf(Shared<PlayerData>())},
            {"RozedePlayerData", FieldsOf(Shared<RozedePlayerData>())},
            {"GameplayData", FieldsOf(Shared<GameplayData>())}};
}

// Unknown names and unaccepted values both end in the last branch: platform takes only "desktop"
// and "android", and clock only text that DateTime::Parse can read. A value of the wrong JSON type
// throws from get() instead.
void SetDeviceField(SimulatedDevice& device, const std::string& name, const json& value) {
    if (name == "internet") {
        device.m_Internet = value.get<bool>();
    } else if (name == "platform" && (value == "desktop" || value == "android")) {
        // The condition above has already narrowed the value to two, so whatever is not "android"
        // is "desktop".
        device.m_Platform = value == "android" ? Platform::Android : Platform::Desktop;
    } else if (const auto time = name == "clock" ? DateTime::Parse(value.get<std::string>()) : std::nullopt) {
        device.m_Clock = *time;
    } else {
        throw DriverError(fmt::format("the device's {} cannot be {}", name, value.dump()));
    }
}

}  // namespace

json DescribeRecords() {
    json state;
    for (const auto& [record, fields] : Records()) {
        for (const auto& [name, field] : fields) state[record][name] = field.get();
    }
    // The "match" key is absent when no match is running, so readers have to allow for that.
    if (SoccerGameControl::m_Main) state["match"] = DescribeMatch(*SoccerGameControl::m_Main);
    return state;
}

// The special paths come before the table because they have no Field behind them. Those that need
// a match or a ball are skipped when there is none, and then fail below like any unknown field.
void SetField(Driver& driver, const std::string& path, const json& value) {
    const std::size_t dot = path.find('.');
    // Only the first dot splits. Without a dot, npos + 1 wraps round to 0, so "Coin" gives "Coin"
    // as both record and name, and the lookup below rejects it.
    const std::string record = path.substr(0, dot), name = path.substr(dot + 1);
    if (record == "device") return SetDeviceField(driver.TheDevice(), name, value);
    if (path == "match.autoplay") return driver.SetAutoplay(value.get<bool>());
    if (path == "match.time" && SoccerGameControl::m_Main) {
        SoccerGameControl::m_Main->m_MatchTime = value.get<float>();
        return;
    }
    // A loose ball on that spot, which this phone simulates, so that what the other phone says of it does not move it.
    if (path == "match.ball" && Ball::m_Main) {
        Ball& ball = *Ball::m_Main;
        ball.Release();
        ball.m_LastTeamNum = Shared<GameplayData>().m_MyTeam;
        // The value is an array of x and y: [100, -50] puts the ball at x 100, y -50, on the
        // ground. The target position is set to the same point, so the two agree.
        ball.Position() = ball.m_ClientTargetPosition = Vec3(value.at(0).get<float>(), value.at(1).get<float>(), 0);
        return;
    }

    // Copied, because the map from Records() is gone at the end of this statement. An unknown
    // record name yields an empty set of fields, which leads to the error on the next line.
    const Fields fields = Records()[record];
    if (!fields.contains(name)) throw DriverError("there is no field " + path);
    fields.at(name).set(value);
}

}  // namespace pelmora
