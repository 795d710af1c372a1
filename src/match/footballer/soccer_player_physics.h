#pragma once

#include "data/prelude.h"
#include "engine/physics/body.h"

namespace pelmora {

/// Turns a footballer's movement input into the velocity of his body. It must be added before the SoccerPlayer.
class SoccerPlayerPhysics final : public Component {
public:
    Body& m_Body;
    Vec3 m_MoveVector{0};
    float m_Speed = 10;

    explicit SoccerPlayerPhysics(Body& body) : m_Body(body) {}

    void Move(Vec3 moveVector) { m_MoveVector = moveVector; }

private:
    void OnPhysicsStep() override;
    /// An input acts on the steps of one frame only. Clearing it after each step would brake him in a slow frame's
    /// second step.
    void OnFrame() override { m_MoveVector = Vec3(0); }
};

}  // namespace pelmora
