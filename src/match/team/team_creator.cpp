/*
 * Spawns a side's footballers from one prefab and dresses each for his slot. The kit, footballer
 * and accessory numbers are read as each outfit is put together, so they must be set before
 * CreateTeam.
 */
#include "match/team/team_creator.h"

#include "engine/scene/templates.h"
#include "match/figure/outfit.h"

namespace pelmora {
namespace {

constexpr float kFigureScale = 1.05f;

}  // namespace

Squad TeamCreator::CreateTeam() const {
    // Braces evaluate from left to right, so the goalkeeper is spawned first.
    return {CreatePlayer(0), CreatePlayer(1), CreatePlayer(2)};
}

SoccerPlayer& TeamCreator::CreatePlayer(int num) const {
    SoccerPlayer& player = *Spawn(m_PlayerPrefab).Get<SoccerPlayer>();
    const Outfit outfit{.kit = m_KitNum,
                        .footballer = m_PlayerNums.at(num),
                        .slot = num,
                        .glove = m_GloveNum,
                        .shoe = m_ShoeNum,
                        .arm = m_ArmNum,
                        .wrist = m_WrestNum};
    PlayerBody& body = CreateFigure(outfit, *player.m_DirectionBase);
    // Enlarges only the figure; the footballer's own object keeps its scale.
    body.Owner().scale = Vec3(kFigureScale);

    player.m_Animator = body.m_Animator;
    player.m_PlayerData = &m_Content.m_Players.at(outfit.footballer);
    player.m_PlayerNumber = num;
    player.m_BallPoint = body.m_BallPoint;
    return player;
}

}  // namespace pelmora
