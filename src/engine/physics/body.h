#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct BodySettings {
    float radius = 10;
    float mass = 1;
    /// How quickly it slows down: left alone it rolls its speed divided by this.
    float drag = 0;
    Surface surface;
};

/// A circle that physics moves, and that never passes through a static collider however fast it goes.
///
/// The object's x and y are the body's position, smoothed between steps; z is left alone. Game code may write
/// them at any time, and the body goes on from there with its velocity unchanged.
class Body final : public Collider {
public:
    explicit Body(const BodySettings& settings);
    ~Body() override;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    /// Out of the simulation a body stays where game code puts it, touches nothing and keeps its velocity for later.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return m_Simulated; }

private:
    friend class Physics;

    void OnEnable() override { UpdatePresence(); }
    void OnDisable() override { UpdatePresence(); }

    void UpdatePresence();
    void Teleport(Vec2 position);
    void FollowObject();
    void RecordStep();
    void Show(float progress);

    /// Where the last step began and ended; the object is shown between the two.
    Vec2 m_StepStart{0}, m_StepEnd{0};
    Vec2 m_Shown{0};
    /// How far the last frame's physics moved the object.
    float m_FrameTravel = 0;
    bool m_Simulated = true;
};

}  // namespace engine
