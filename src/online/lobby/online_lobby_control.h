#pragma once

#include <string_view>

#include "data/data_storage.h"
#include "data/opponent_data.h"
#include "engine/scene/callback.h"
#include "online/protocol/message_codes.h"
#include "online/protocol/messages.h"

namespace pelmora {

/// Finds the opponent of a quick or a friend match. A quick search that nobody answers ends against the computer.
class OnlineLobbyControl final : public Component, MessageCodes {
public:
    static inline Handle<OnlineLobbyControl> m_Main;

    static constexpr int kEntryFee = 50;
    static constexpr std::string_view kIdle = "Idle", kWaitingToFindMatch = "WaitingToFindMatch",
                                      kWaitForFriend = "WaitForFriend", kWaitingToStartGame = "WaitingToStartGame",
                                      kPlayingMatch = "PlayingMatch";

    /// The current search has settled on an opponent, be it the computer.
    bool m_FoundMatch = false;
    std::string_view m_State = kIdle;
    /// For the older lobby screen; nothing raises them.
    Event<const LobbyMessage&> OnFoundMatch, OnInvited, OnNotFound;

    /// Anything shorter than a user id is not worth sending.
    static bool CanNameFriend(std::string_view text);

    // A search and a friend request start only while the lobby is idle.
    void StartFindMatch();
    void FindFriend(std::string_view friendName);
    void AcceptInvite();
    void StopFinding();

    void HandleFoundMatch(std::string_view data);
    void HandleStartMatch(std::string_view data);
    void HandleInvited(std::string_view data);
    void HandleFriendNotFound();

    void StartQuickMatch();
    void GenerateAIOpponent();
    /// Gives the opponent the avatar that was generated last.
    void UpdateOpponentAvatar();

private:
    void OnCreate() override;

    Routine Co_FindMatch();
    Routine Co_StartAIMatch();

    DataStorage& m_DataStorage = Shared<DataStorage>();
    OpponentData& m_OpponentData = Shared<OpponentData>();
    Contents& m_Contents = Shared<Contents>();
};

}  // namespace pelmora
