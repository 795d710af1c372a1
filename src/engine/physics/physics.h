#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

class b2World;

namespace engine {

class Body;

struct RayHit {
    Vec2 point{0};
    /// A unit vector away from the surface, on the side that the ray came from.
    Vec2 normal{0};
    float distance = 0;
};

/// The flat world without gravity in which bodies move, in world units. Reached as Shared<Physics>().
class Physics final : public Tracked, FrameService {
public:
    Physics();
    ~Physics() override;

    /// The first collider of the layer on the way from one point to the other.
    std::optional<RayHit> LineCast(Vec2 from, Vec2 to, std::string_view layer);
    std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, std::string_view layer);

    /// The objects, of any layer, that have a collider within the circle.
    std::vector<Object*> Overlapping(Vec2 centre, float radius);

private:
    friend class Body;
    friend class Collider;
    class Contacts;

    void StepPhysics() override;
    void FinishPhysics(float progress) override;

    void FollowObjects();
    std::uint16_t LayerBit(std::string_view layer);

    std::unique_ptr<Contacts> m_Contacts;
    std::unique_ptr<b2World> m_World;
    std::vector<Body*> m_Bodies;
    std::vector<std::string> m_Layers;
};

}  // namespace engine
