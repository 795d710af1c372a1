#pragma once

#include "backend/web/web_script_client.h"
#include "data/player_data.h"
#include "data/rozede_player_data.h"
#include "engine/scene/task.h"

namespace pelmora {

/// The clan scripts. Every request has a task of its own, which ends whatever the outcome; one that fails changes
/// nothing, and so does a reply about a clan or fight that the cache has left behind meanwhile.
class DBClanPHP final : public WebScriptClient {
public:
    static inline Handle<DBClanPHP> m_Main;

    Task<> GetMyClanData();
    Task<> GetClanOppData();
    Task<> GetFight();
    /// Empty after a failure, and for a player in no clan.
    Task<std::string> GetNameFromID(std::string id);
    /// Fetches the names of those ids into `names`, ready for display, unless the ids change meanwhile.
    Task<> GetNames(const RozedePlayerData::MemberTexts& ids, RozedePlayerData::MemberTexts& names);

    // These are on their way when the call returns, and arrive even if the scene then ends.
    Task<> CreateFight();
    /// The points of the fight's first and second clan.
    Task<> AddClanMatchScore(int clanScore, int oppScore);
    Task<> ResetFightData();
    Task<> GetReward();
    Task<> SetRozedeID();

    /// False from the start of a request until none is left running.
    bool m_GotData = false;
    std::string m_FetchedName;

private:
    void OnCreate() override { m_Main = this; }

    Task<> Request(std::string script, FormFields form, ReplyReader read = {}, float delay = 0);
    std::string OwnId() const { return std::to_string(m_PlayerData.m_UserID); }

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    int m_Running = 0;
};

}  // namespace pelmora
