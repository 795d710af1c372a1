#pragma once

#include "engine/physics/collider.h"
#include "match/scenery/goal_net.h"

namespace pelmora {

/// Shakes and sounds a post or net that the ball strikes. Its object has a collider and an audio source.
class GoalPostHit final : public Component {
public:
    Handle<GoalNet> m_Animator;

private:
    void OnCreate() override;
    void OnCollision(const Collision& collision);
};

}  // namespace pelmora
