#pragma once

#include "match/match_peer.h"
#include "online/protocol/message_codes.h"
#include "online/protocol/messages.h"

namespace pelmora {

/// Keeps the two phones of an online match in step. Each phone drives its own side, simulates the ball while its side
/// touched it last, and detects its own goals; this tells the other phone, and applies what that phone tells.
class MatchControl final : public MatchPeer, MessageCodes {
public:
    static inline Handle<MatchControl> m_Main;

    /// Sends only in an online match with the connection open.
    void SendGameMessage(std::string_view data) override;
    void SendPlayerPositions(std::string_view pos) override;
    void SendBallPosition(Vec3 position) override;
    void SendGiveBall(int team, int player) override;
    void SendShootBall(Vec3 direction, int shotType) override;
    void SendPlayerAction(int team, int player, std::string_view action) override;
    void SendScoreMessage(int team) override;
    void SendPower(int powerNum) override;

    /// An online match is set up and has not ended; but a goal is let through to tell why it is refused, and a result
    /// that crossed this phone's own.
    bool CanReceive(Code code) const;

    // A payload with a field that is missing, unreadable or out of range changes nothing.
    void RespondPlayersPos(std::string_view data);
    void RespondBallPos(std::string_view data);
    void RespondGiveBall(std::string_view data);
    void RespondShootBall(std::string_view data);
    void RespondPlayerAction(std::string_view data);
    void RespondScore(std::string_view data);
    void RespondPower(std::string_view data);
    void RespondEndGame(int state);

    // No frame carries these.
    void RespondGameChat(int num);
    void RespondGameChatEmoji(int num);
    void RespondCommand(const CommandMessage& /*cms*/) {}

    /// This phone's own connection has gone.
    void HandleConnectionLost();
    void HandleOtherDisconnected();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine Co_HandleConnectionLost();

    GameplayData& m_GameplayData = Shared<GameplayData>();
};

}  // namespace pelmora
