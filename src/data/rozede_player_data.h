#pragma once

#include <array>
#include <string>

#include "data/game_types.h"
#include "data/prelude.h"

namespace pelmora {

/// The player's clan and its running fight. Member lists and scores are not saved: they are fetched when needed.
struct RozedePlayerData {
    using MemberTexts = std::array<std::string, kClanSize>;
    using MemberFlags = std::array<bool, kClanSize>;

    void SaveData();
    void LoadData();
    /// Empties the cache, for a player who is no longer in a clan, and saves it.
    void ForgetClan();
    /// A fight other than the cached one starts with nothing of the last: no points, no result, no reward taken.
    void SetFightID(int id);

    static int CountMembers(const MemberTexts& ids);

    bool m_HasGroup = false;
    bool m_CreatedGroup = false;  ///< the player leads the clan
    std::string m_GroupName;
    std::string m_GroupID;  ///< in decimal; "0" for none
    MemberTexts m_MembersEmails;
    MemberTexts m_MembersNames;
    MemberTexts m_MembersIds;
    int m_MemberCount = 0;
    MemberFlags m_MembersOnline = kEveryoneOnline;
    int m_GroupLevelLimit = 0;
    int m_GroupTotalWin = 0;

    bool m_InFight = false;
    std::string m_OppGroupName;
    std::string m_OppGroupID;
    MemberTexts m_OpponentMemberIds;
    MemberTexts m_OpponentMemberNames;
    MemberFlags m_PlayedWithMember{};
    int m_GroupTotalWinFightCount = 0;
    int m_MaxMatchCount = 1;
    int m_MatchCount = 0;
    int m_FightTimeCount = 0;  ///< half-hours since the fight began
    int m_TeamScore = 0;
    int m_OpponentScore = 0;
    bool m_FightEnded = false;
    int m_FightID = 0;
    int m_FightTeamNum = 0;
    bool m_NotFirstTimeInFight = false;  ///< m_PlayedWithMember has been cleared for this fight
    bool m_NeedToGetReward = false;
    bool m_GotReward = false;
};

}  // namespace pelmora
