#pragma once

#include <string_view>

#include "data/rozede_player_data.h"
#include "engine/scene/task.h"
#include "online/protocol/message_codes.h"

namespace pelmora {

/// Pairs two clans for a fight and two of their members for each match, and keeps the clan cache up to date.
class RozedeLobby final : public Component, MessageCodes {
public:
    static inline Handle<RozedeLobby> m_Main;

    static constexpr std::string_view kIdle = "idle", kFindingClan = "finding-clan", kSentInvite = "sent-invite",
                                      kFindingMatch = "finding-match", kWaitingToStartGame = "WaitingToStartGame",
                                      kPlayingMatch = "PlayingMatch";

    bool m_FoundClan = false, m_FoundMatch = false;
    std::string_view m_State = kIdle;

    /// Fetches the clan, its fight and the opponent into the cache. It runs to its end whatever the scripts answer
    /// and whatever else the lobby does. A player without an account has no clan.
    Task<> GetInitialData();

    void StartConnection();
    void StartClanSearch();
    /// Also gives up an invitation and a search for a match.
    void StopClanSearch();
    void SendClanInvite();
    void SendAcceptInvite(std::string_view data);
    /// Only while idle.
    void CheckForNextMatch();
    void SendCheckClanOnline();
    void CalculateMatchCount();

    void HandleFoundClan(std::string_view data);
    /// Only while idle. The server names the inviting clan by its id.
    void RecieveInvite(std::string_view clanName);
    void HandleSetClanOpponent(std::string_view oppLeader);
    void HandleFoundMatch(std::string_view data);
    void HandleStartMatch(std::string_view data);
    void HandleCheckOnline(std::string_view /*data*/) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override { GetInitialData(); }

    Task<> FetchFight();
    Task<> FetchOpponent();
    /// Not a routine, which the end of a search would stop: nothing else takes the pairing panel away.
    Task<> OpenFight();
    /// False, with a log line, unless that is the id of a clan.
    bool SetOpponentClan(std::string_view id);

    Routine Co_Announce();
    Routine Co_FindClan();
    Routine Co_NameInviter();
    Routine Co_FindMatch();

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

}  // namespace pelmora
