#pragma once

#include <string_view>

#include "data/gameplay_data.h"
#include "engine/scene/component.h"

namespace pelmora {

/// What the match tells the other phone of an online match.
class MatchPeer : public Component {
public:
    /// Set by the implementation when it is created.
    static inline Handle<MatchPeer> m_Current;

    /// Null in every match but an online one.
    static MatchPeer* Online() { return Shared<GameplayData>().IsOnline() ? m_Current.Get() : nullptr; }

    /// Team and footballer are both kNobody when the ball was let go.
    virtual void SendGiveBall(int team, int player) = 0;
    virtual void SendShootBall(Vec3 direction, int shotType) = 0;
    /// The ball's ground point and, in z, its height.
    virtual void SendBallPosition(Vec3 position) = 0;
    virtual void SendPlayerPositions(std::string_view pos) = 0;
    virtual void SendPlayerAction(int team, int player, std::string_view action) = 0;
    virtual void SendScoreMessage(int team) = 0;
    virtual void SendPower(int powerNum) = 0;
    virtual void SendGameMessage(std::string_view data) = 0;
};

inline constexpr int kNobody = -1;

/// Positions travel as whole numbers; an exact half goes to the even neighbour.
inline int RoundForPeer(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace pelmora
