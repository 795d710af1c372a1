/*
 * Reads the live objects of a running match into one JSON object and changes nothing in them.
 * DescribeMatch takes the clock, half and score itself and leaves each player and the ball to the
 * two Describe helpers.
 */
#include "driver/match_state.h"

#include <nlohmann/json.hpp>

#include "match/ball/ball.h"

namespace pelmora {
namespace {

using nlohmann::json;

// Indexed by the number of the game state, so the order has to follow the values of that enum:
// state 3 reads as "Match". A number past 5 makes at() throw std::out_of_range.
constexpr std::array kStateNames{"None", "MatchStart", "MatchEnd", "Match", "Goal", "HalfTime"};

json Describe(const SoccerPlayer& player) {
    return {{"team", player.m_Team->m_TeamNum},
            {"number", player.m_PlayerNumber},
            {"x", player.Position().x},
            {"y", player.Position().y},
            {"attackDirection", player.m_AttackDir},
            {"controlled", player.m_ControlType == ControlType::Touch},
            {"hasBall", player.m_OwnBall},
            {"frozen", player.IsFrozen()}};
}

json Describe(const Ball& ball) {
    const Vec2 velocity = ball.m_Body->Velocity();
    return {{"x", ball.Position().x}, {"y", ball.Position().y}, {"height", ball.Height()},
            {"vx", velocity.x},       {"vy", velocity.y},       {"held", static_cast<bool>(ball.m_Player)}};
}

}  // namespace

// Needs both teams and Ball::m_Main in place, since all of them are dereferenced here.
json DescribeMatch(const SoccerGameControl& match) {
    json players = json::array();
    for (const auto& player : match.m_Players) players.push_back(Describe(*player));
    return {{"state", kStateNames.at(static_cast<int>(match.m_GameState))},
            {"time", match.m_MatchTime},
            {"half", match.m_MatchHalfTimeNum},
            {"paused", match.Pause},
            {"score", {match.m_Teams[0]->m_Score, match.m_Teams[1]->m_Score}},
            {"ball", Describe(*Ball::m_Main)},
            {"players", players}};
}

}  // namespace pelmora
