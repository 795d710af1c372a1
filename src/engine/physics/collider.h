#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/callback.h"

class b2Body;
class b2Shape;

namespace engine {

/// What a collider is made of. Nothing has friction.
struct Surface {
    std::string layer = "default";
    /// The layers it passes through; it is enough that one of two colliders names the other's layer.
    std::vector<std::string> ignores;
    /// The share of the speed that a bounce keeps; of two colliders the bouncier one counts.
    float bounciness = 0;
};

struct Collision {
    /// Its `tag` says what it is.
    Object& other;
    Vec2 point;
    /// How fast the two were closing.
    float speed;
};

/// A shape in the physics world, for as long as the component is running.
class Collider : public Component {
public:
    /// Raised after the step in which another collider came to touch this one.
    Event<const Collision&> onCollision;

    ~Collider() override;

protected:
    explicit Collider(Surface surface);

    void AddShape(const b2Shape& shape, float density = 0);
    void RemoveShapes();

    Handle<Physics> m_Physics = Shared<Physics>();
    b2Body* m_Body = nullptr;

private:
    Surface m_Surface;
};

/// A collider that never moves: it stays where its object stood on its first frame, or when last made active.
class StaticCollider : public Collider {
protected:
    using Collider::Collider;

    virtual void AddShapes(const Affine& toWorld) = 0;

private:
    void OnEnable() override { Place(); }
    void OnFirstFrame() override { Place(); }
    void OnDisable() override { RemoveShapes(); }

    void Place();
};

/// A wall along a line of points in the object's own space, solid from both sides.
class EdgeCollider final : public StaticCollider {
public:
    enum class Ends { Open, Joined };

    EdgeCollider(std::vector<Vec2> points, Ends ends, Surface surface = {});

private:
    void AddShapes(const Affine& toWorld) override;

    std::vector<Vec2> m_Points;
};

/// A round obstacle around the object's position; the radius is in world units.
class CircleCollider final : public StaticCollider {
public:
    explicit CircleCollider(float radius, Surface surface = {});

private:
    void AddShapes(const Affine& toWorld) override;

    float m_Radius;
};

}  // namespace engine
